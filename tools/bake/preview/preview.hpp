#pragma once

#include "bake/preview/contact_sheet.hpp"
#include "bake/source.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

struct PreviewOptions {
    std::vector<std::filesystem::path> sources;  ///< Picture sources, or folders of them.
    std::filesystem::path sheet;
    std::filesystem::path files;  ///< If set, the baked files are written here too.
    std::string filter;           ///< A regular expression, sought in each picture's sprite id, name and paths.
    bool all = false;             ///< Also shows the sprites that bake to nothing.
    ContactSheet::Look look;
};

/// Draws a contact sheet of whatever can be painted, and returns the mistakes found.
std::vector<std::string> preview(const PreviewOptions& options, Workers& workers);

/// A palette name, or six hex digits with or without a "#".
Rgba parse_background(const std::string& text);

}  // namespace pellvane::bake
