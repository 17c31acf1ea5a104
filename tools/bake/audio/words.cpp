/*
 * Splits text into pieces or words and parses numbers strictly, returning copies that do not
 * depend on the caller's text.
 */
#include "bake/audio/words.hpp"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace pellvane::bake::audio {

Words split(std::string_view text, char separator) {
    Words pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

Words split_words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

double to_number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "12px" is caught by `end`. It also
    // accepts "inf" and "nan", which only isfinite turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a number");
    }
    return number;
}

}  // namespace pellvane::bake::audio
