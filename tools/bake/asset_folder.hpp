#pragma once

#include <map>
#include <mutex>
#include <set>

#include "bake/source.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// The folder that the game reads. It remembers what was put there, so it removes stale outputs and nothing else.
class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path folder);

    /// Whether this build has added the path yet.
    bool has(const std::string& path) const { return current_.contains(path); }
    void add(const std::string& source, Output output);
    /// Keeps what the last build made from a source that now fails, so that the game still runs.
    void spare(const std::string& source) { spared_.insert(source); }

    /// Writes the outputs that differ from what is there, and returns how many did. The folder's mark goes before the
    /// first change and comes back once all is written, so a bake stopped midway leaves a folder that the game refuses.
    int update(Workers& workers);

private:
    void remove_stale();
    void remove(const std::filesystem::path& path) const;
    void write_manifest() const;
    void unmark();
    void write_mark() const;

    std::filesystem::path folder_;
    std::map<std::string, std::string> previous_, current_;  ///< The source of each path.
    std::set<std::string> spared_;
    Outputs outputs_;
    std::once_flag unmarked_;
};

}  // namespace pellvane::bake
