#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.hpp"

namespace pellvane::bake::audio {

using Words = std::vector<std::string>;

/// The pieces between separators, empty ones included.
Words split(std::string_view text, char separator);

/// The words between blanks.
Words split_words(std::string_view text);

/// Throws std::invalid_argument unless all of `text` is a number.
double to_number(std::string_view text);

/// Runs `work`, and blames a line of a source for any std::invalid_argument that it throws.
auto blaming(const std::filesystem::path& file, int line, auto work) {
    try {
        return work();
    } catch (const std::invalid_argument& mistake) {
        throw SourceError(file, line, mistake.what());
    }
}

}  // namespace pellvane::bake::audio
