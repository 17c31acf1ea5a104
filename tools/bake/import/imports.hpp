#pragma once

#include "bake/source.hpp"

namespace pellvane::bake {

/// Copies the installed files that an *.import source lists, one "asset-path installed-path package" to a line.
Outputs bake_imports(const std::filesystem::path& source);

std::vector<std::filesystem::path> imported_files(const std::filesystem::path& source);

}  // namespace pellvane::bake
