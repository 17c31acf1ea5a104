#pragma once

#include "bake/cache.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

struct BuildOptions {
    std::filesystem::path sources, out;
    std::filesystem::path cache = Cache::default_folder();
};

struct BuildReport {
    int sources = 0;
    int baked = 0;    ///< The sources that the cache did not hold.
    int written = 0;  ///< The files that changed.
    std::vector<std::string> errors;
};

/// Brings the output folder up to date. A source with a mistake is reported and writes nothing; the rest are baked.
BuildReport build(const BuildOptions& options, Workers& workers);

}  // namespace pellvane::bake
