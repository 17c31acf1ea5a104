/*
 * Counts live message handles and logs sends and removals that found nothing.
 */
#include "core/messages.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"

namespace pellvane {

// Prunes the caller's own list: with 2 of 5 handles active it returns 2 and leaves those 2.
int Messages::count_active(std::vector<Handle>& handles) {
    std::erase_if(handles, [](const Handle& handle) { return !handle.active(); });
    return static_cast<int>(handles.size());
}

void Messages::note_sent(std::string_view name) {
    log_.info(fmt::format("send message: {}", name));
}

void Messages::note_nothing_to_remove(std::string_view name) {
    log_.warning(fmt::format("Unable to remove functions as there is no message registered to tag {}.", name));
}

}  // namespace pellvane
