#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellvane {

/// The standard alphabet, with padding.
std::string base64_encode(std::string_view bytes);

/// Nothing unless the text is whole groups of four characters of the alphabet, padded only at its end.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace pellvane
