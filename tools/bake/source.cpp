/*
 * Reads a source whole into memory and words the errors about it as "file:line: reason". Several
 * errors can be joined, one to a line, into a single exception.
 */
#include "bake/source.hpp"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace pellvane::bake {
namespace {

std::string joined(const std::vector<SourceError>& errors) {
    // The views point into the messages of `errors`, which must stay alive until the join is done.
    std::vector<std::string_view> lines;
    for (const SourceError& error : errors) lines.emplace_back(error.what());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

SourceError::SourceError(const std::vector<SourceError>& errors) : std::runtime_error(joined(errors)) {}

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, reason)) {}

std::string read_source(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, 1, "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace pellvane::bake
