#pragma once

#include <string_view>

namespace pellvane {

/// The file that the baker writes last into the asset folder that it fills. The project's own asset sources lie in a
/// folder of the same name as the baked ones, so this is how the game tells the two apart.
inline constexpr std::string_view kBakedMark = ".baked";

}  // namespace pellvane
