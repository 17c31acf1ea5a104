/*
 * Wires a tap, an optional timer and the kill message to the same `dismiss`, which runs the
 * callback and then removes the bubble.
 */
#include "kit/messages/simple_bubble.hpp"

#include "core/core.hpp"
#include "kit/controls/widget_button.hpp"

namespace pellvane {
namespace {

constexpr double kFontSize = 30;

}  // namespace

SimpleBubble::SimpleBubble(Group& parent, Core& core, SimpleBubbleOptions options)
    : BubbleBody(parent, options.text, options.width, kFontSize), on_dismiss_(std::move(options.on_dismiss)) {
    setBubbleDirection(options.side == TailSide::right ? -1 : 1);
    pop_in();
    if (options.duration) after(*options.duration, [this] { dismiss(); });
    on_touch(on_release([this] { dismiss(); }));
    core.messages.add_message<msg::KillBubbles>(*this, [this] { dismiss(); });
}

void SimpleBubble::dismiss() {
    if (removed()) return;
    // The callback is taken out before it runs, so a `dismiss` made from inside it cannot run it
    // twice.
    if (const Callback dismissed = std::exchange(on_dismiss_, nullptr)) dismissed();
    remove();
}

}  // namespace pellvane
