#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellvane::bake {

/// One finished file, still in memory, so that a source that fails half-way leaves nothing behind.
struct Output {
    std::string path;  ///< Relative to the asset folder, as the game asks for it.
    std::string bytes;
    int line = 1;  ///< Where the source asks for it.
};

using Outputs = std::vector<Output>;

/// A mistake in a source, reported as "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& reason);
    /// Several mistakes at once, one to a line.
    explicit SourceError(const std::vector<SourceError>& errors);
};

/// The whole text of a source. Throws SourceError when it cannot be read.
std::string read_source(const std::filesystem::path& file);

}  // namespace pellvane::bake
