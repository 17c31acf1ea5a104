#pragma once

#include "bake/source.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// Performs an *.abc score (see docs/assets.md) as one file named after it and its folder.
Outputs bake_score(const std::filesystem::path& source, Workers& workers);

}  // namespace pellvane::bake
