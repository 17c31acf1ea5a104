/*
 * Lists, reads and writes files for the bake, and checks the paths that outputs ask for. A file is
 * written as a draft and then renamed into place, and the draft's name ends in ~, which list_files
 * skips. read_file reports failure as nullopt, while write_file and check_paths throw.
 */
#include "bake/files.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace pellvane::bake {
namespace fs = std::filesystem;
namespace {

bool is_plain_relative(const fs::path& path) {
    // has_filename turns away an empty path before its first part is read. The normal form catches
    // a/../b and ./a, but ../a is already normal, so the first part is checked as well.
    return path.is_relative() && path.has_filename() && path.native() == path.lexically_normal().native() &&
           *path.begin() != "..";
}

}  // namespace

std::vector<fs::path> list_files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const std::string name = entry->path().filename();
        // For a folder, this leaves out everything inside it too.
        if (name.starts_with('.') || name.ends_with('~'))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file())
            files.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> read_file(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file succeeds with an empty string, while one that shrank since it was measured
    // fails.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread's id keeps two writers of the same file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}~", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream before the rename.
    stream.close();
    std::error_code error;
    if (stream) fs::rename(draft, file, error);
    if (stream && !error) return;
    fs::remove(draft, error);
    throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

void check_paths(const fs::path& source, const Outputs& outputs) {
    std::map<std::string_view, int> lines;
    for (const Output& output : outputs) {
        if (!is_plain_relative(output.path))
            throw SourceError(source, output.line,
                              fmt::format("\"{}\" is not a plain path inside the asset folder", output.path));
        if (const auto [first, added] = lines.emplace(output.path, output.line); !added)
            throw SourceError(source, output.line,
                              fmt::format("\"{}\" is also made on line {}", output.path, first->second));
    }
}

}  // namespace pellvane::bake
