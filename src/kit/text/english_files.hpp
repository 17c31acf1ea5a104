#pragma once

#include <span>
#include <string_view>

namespace pellvane {

struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

/// The files of assets/_data/string_data/en/. The build writes this function: see cmake/EmbedEnglish.cmake.
std::span<const EmbeddedFile> english_files();

}  // namespace pellvane
