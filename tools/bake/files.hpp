#pragma once

#include <optional>

#include "bake/source.hpp"

namespace pellvane::bake {

/// The files under a folder, relative to it and sorted. Hidden files and editors' backups are left out.
std::vector<std::filesystem::path> list_files(const std::filesystem::path& folder);

std::optional<std::string> read_file(const std::filesystem::path& file);

/// Writes beside the file and renames, so that no reader ever sees half of it. Makes its folder if need be.
void write_file(const std::filesystem::path& file, std::string_view bytes);

/// Throws SourceError unless every output has a path of its own inside the asset folder.
void check_paths(const std::filesystem::path& source, const Outputs& outputs);

}  // namespace pellvane::bake
