#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellvane {

/// The standard alphabet, with padding.
std::string base64_encode(std::string_view bytes);

/// Nothing unless the text is whole groups of four characters of the alphabet, padded only at its end.
std::optional<std::string> base64_decode(std::string_view text);

/// Why `base64_decode` gives nothing for the text; empty when it gives something.
std::string base64_fault(std::string_view text);

/// Whether the character is of the alphabet or the padding.
bool is_base64_character(char character);

}  // namespace pellvane
