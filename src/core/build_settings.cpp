#include "core/build_settings.hpp"

namespace pellvane {

unsigned char save_key() {
    // A key that does not fit in a byte is refused here, at compile time, by the braces.
    constexpr unsigned char key{PELLVANE_SAVE_KEY};
    return key;
}

std::string_view analytics_key() {
    return PELLVANE_ANALYTICS_KEY;
}

}  // namespace pellvane
