/*
 * Formats the current local time through a fixed buffer; a text of 128 characters or more comes
 * back empty.
 */
#include "core/local_time.hpp"

#include <array>
#include <ctime>

namespace pellvane {

std::string local_time_text(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, std::localtime(&now))};
}

}  // namespace pellvane
