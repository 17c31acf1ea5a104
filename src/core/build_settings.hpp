#pragma once

#include <string_view>

// Values chosen when the project is configured; see src/CMakeLists.txt.

namespace pellvane {

/// The byte that save files are scrambled with (PELLVANE_SAVE_KEY).
unsigned char save_key();

/// The key of the analytics service (PELLVANE_ANALYTICS_KEY); empty unless one was given.
std::string_view analytics_key();

}  // namespace pellvane
