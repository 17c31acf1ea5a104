/*
 * Reads a list of installed files and turns each into an output with the same bytes. bake_imports
 * and imported_files share one parser, so the files that count towards the cache key are the ones
 * that get copied. A line that lacks a word throws a SourceError, and so does baking a file that
 * cannot be read.
 */
#include "bake/import/imports.hpp"

#include <fmt/format.h>

#include <sstream>

#include "bake/files.hpp"

namespace pellvane::bake {
namespace {

struct Import {
    int line = 0;
    std::string asset, installed, package;
};

std::vector<Import> read_imports(const std::filesystem::path& source) {
    std::vector<Import> imports;
    std::istringstream lines(read_source(source));
    std::string text;
    for (int line = 1; std::getline(lines, text); ++line) {
        Import entry{line};
        std::istringstream words(text);
        // Blank lines and comments are skipped but still counted, so that errors name the right
        // line.
        if (!(words >> entry.asset) || entry.asset.starts_with('#')) continue;
        if (!(words >> entry.installed >> entry.package))
            throw SourceError(source, line, "expected an asset path, an installed file and its package");
        imports.push_back(std::move(entry));
    }
    return imports;
}

}  // namespace

Outputs bake_imports(const std::filesystem::path& source) {
    Outputs outputs;
    for (const Import& entry : read_imports(source)) {
        auto bytes = read_file(entry.installed);
        if (!bytes)
            throw SourceError(source, entry.line,
                              fmt::format("{} is missing: install {}", entry.installed, entry.package));
        outputs.push_back({entry.asset, std::move(*bytes), entry.line});
    }
    return outputs;
}

std::vector<std::filesystem::path> imported_files(const std::filesystem::path& source) {
    std::vector<std::filesystem::path> files;
    // Only the paths are listed, so a file that is not installed is no error here.
    for (const Import& entry : read_imports(source)) files.emplace_back(entry.installed);
    return files;
}

}  // namespace pellvane::bake
