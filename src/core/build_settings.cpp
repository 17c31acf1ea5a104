#include "core/build_settings.hpp"

namespace pellvane {

unsigned char save_key() {
    return {PELLVANE_SAVE_KEY};
}

std::string_view analytics_key() {
    return PELLVANE_ANALYTICS_KEY;
}

}  // namespace pellvane
