/*
 * Brings the asset folder in line with one build: the constructor loads the last manifest, add and
 * spare gather what to keep, and update removes, writes and marks.
 */
#include "bake/asset_folder.hpp"

#include <fstream>

#include "bake/files.hpp"
#include "engine/base/baked_mark.hpp"

namespace pellvane::bake {
namespace fs = std::filesystem;
namespace {

/// A line "path, tab, source" for every file baked.
constexpr const char* manifest_name = ".manifest";

}  // namespace

AssetFolder::AssetFolder(fs::path folder) : folder_(std::move(folder)) {
    std::ifstream manifest(folder_ / manifest_name);
    for (std::string path, source; std::getline(manifest, path, '\t') && std::getline(manifest, source);)
        previous_[path] = source;
}

void AssetFolder::add(const std::string& source, Output output) {
    current_[output.path] = source;
    outputs_.push_back(std::move(output));
}

int AssetFolder::update(Workers& workers) {
    remove_stale();
    // Written before the outputs, so that after a bake stopped midway the next one still knows
    // which paths may be there. It follows remove_stale, which adds the spared paths to the list.
    write_manifest();
    std::atomic<int> written = 0;
    workers.for_each(outputs_.size(), [&](std::size_t i) {
        const Output& output = outputs_[i];
        if (read_file(folder_ / output.path) == output.bytes) return;
        // Other workers wait in call_once until the mark is gone, so no output changes under it.
        unmark();
        write_file(folder_ / output.path, output.bytes);
        ++written;
    });
    write_mark();
    return written;
}

void AssetFolder::remove_stale() {
    for (const auto& [path, source] : previous_) {
        // emplace leaves a path that this build has already added with its new source.
        if (spared_.contains(source)) current_.emplace(path, source);
        if (current_.contains(path)) continue;
        unmark();
        remove(path);
    }
}

/// Takes with it the folders that it leaves empty.
void AssetFolder::remove(const fs::path& path) const {
    std::error_code not_empty;
    // For "a/b.png" this removes the file, then "a" if empty, and stops at the empty path, before
    // the asset folder itself.
    if (!path.empty() && fs::remove(folder_ / path, not_empty)) remove(path.parent_path());
}

void AssetFolder::unmark() {
    std::call_once(unmarked_, [this] { fs::remove(folder_ / kBakedMark); });
}

void AssetFolder::write_mark() const {
    const std::string mark = "The game's baked assets: the game reads an asset folder only where this file is.\n";
    if (read_file(folder_ / kBakedMark) != mark) write_file(folder_ / kBakedMark, mark);
}

void AssetFolder::write_manifest() const {
    std::string manifest;
    for (const auto& [path, source] : current_) manifest += path + '\t' + source + '\n';
    write_file(folder_ / manifest_name, manifest);
}

}  // namespace pellvane::bake
