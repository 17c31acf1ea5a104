/*
 * Turns a folder of sources into the output folder. Each file is attempted on the workers: plain
 * ones are read as they are, the rest are baked through the cache, and an exception becomes an
 * error string in the file's Result. gather then takes the results one at a time and settles which
 * source owns each output path, before the folder is updated. attempt leaves alone the report, the
 * makers and the folder that gather changes, so these need no lock.
 */
#include "bake/build.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "bake/asset_folder.hpp"
#include "bake/files.hpp"
#include "bake/kinds.hpp"

namespace pellvane::bake {
namespace fs = std::filesystem;
namespace {

/// What came of one file under the source folder.
struct Result {
    fs::path name;  ///< Relative to the source folder.
    Outputs outputs;
    bool baked = false;
    std::string error;
};

class Build {
public:
    Build(const BuildOptions& options, Workers& workers)
        : options_(options), workers_(workers), cache_(options.cache), folder_(options.out) {}

    BuildReport run() {
        std::vector<fs::path> names = list_files(options_.sources);
        // Plain files take their paths first, which is how a hand-made file replaces a baked one.
        std::ranges::stable_partition(names, [](const fs::path& name) { return !kind_of(name); });
        for (Result& result : workers_.map(names, [&](const fs::path& name) { return attempt(name); })) gather(result);
        report_.written = folder_.update(workers_);
        return report_;
    }

private:
    Result attempt(const fs::path& name) const {
        try {
            if (const Kind* kind = kind_of(name)) return bake(name, *kind);
            return {name, {{name, read_source(options_.sources / name)}}};
        } catch (const SourceError& error) {
            return {.name = name, .error = error.what()};
        } catch (const std::exception& error) {
            // Other exceptions carry no line, so the first line of the file is blamed.
            return {.name = name, .error = SourceError(options_.sources / name, 1, error.what()).what()};
        }
    }

    Result bake(const fs::path& name, const Kind& kind) const {
        const std::string key = key_of(name, kind);
        // Claimed before the lookup and held until return: a second baker of this key waits here,
        // then finds the entry that the first one stored.
        const Cache::Claim claim = cache_.claim(key);
        if (auto outputs = cache_.find(key)) return {name, std::move(*outputs)};
        Outputs outputs = kind.bake(options_.sources / name, workers_);
        // Checked before storing, so that outputs with a bad path throw and are not cached.
        check_paths(options_.sources / name, outputs);
        // A source that was saved again meanwhile must not be filed under its old contents.
        if (key_of(name, kind) == key) cache_.store(key, outputs);
        return {.name = name, .outputs = std::move(outputs), .baked = true};
    }

    std::string key_of(const fs::path& name, const Kind& kind) const {
        const fs::path source = options_.sources / name;
        std::vector<std::string> ingredients{std::string(kind.fingerprint), name, read_source(source)};
        // A reference that cannot be read counts as empty, so the key changes once it appears with
        // something in it, and the source is baked again.
        if (kind.references)
            for (const fs::path& other : kind.references(source)) ingredients.push_back(read_file(other).value_or(""));
        return Cache::key(ingredients);
    }

    void gather(Result& result) {
        ++report_.sources;
        // Plain files are exempt, because sharing a path with a baked output is how they replace
        // it.
        if (result.error.empty() && kind_of(result.name)) result.error = clash(result);
        if (!result.error.empty()) {
            report_.errors.push_back(result.error);
            return folder_.spare(result.name);
        }
        report_.baked += result.baked;
        // The paths must be noted before the outputs are moved away below. Those that a plain file
        // has taken are noted too, so two baked sources still clash over them.
        if (kind_of(result.name))
            for (const Output& output : result.outputs) makers_.emplace(output.path, Maker{result.name, output.line});
        for (Output& output : result.outputs)
            if (!folder_.has(output.path)) folder_.add(result.name, std::move(output));
    }

    /// The error if another source has already made one of these outputs.
    std::string clash(const Result& result) {
        // If a.svg and b.svg both make x.png, the one gathered second gets the error and adds none
        // of its outputs, while the first keeps its own.
        for (const Output& output : result.outputs) {
            const auto maker = makers_.find(output.path);
            if (maker == makers_.end()) continue;
            const std::string reason =
                fmt::format("\"{}\" is also made by {}:{}", output.path, maker->second.name, maker->second.line);
            return SourceError(options_.sources / result.name, output.line, reason).what();
        }
        return "";
    }

    struct Maker {
        std::string name;
        int line = 0;
    };

    const BuildOptions& options_;
    Workers& workers_;
    const Cache cache_;
    AssetFolder folder_;
    std::map<std::string, Maker> makers_;
    BuildReport report_;
};

}  // namespace

BuildReport build(const BuildOptions& options, Workers& workers) {
    return Build(options, workers).run();
}

}  // namespace pellvane::bake
