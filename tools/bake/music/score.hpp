#pragma once

#include "bake/source.hpp"

namespace pellvane::bake {

/// Performs an *.abc score (see docs/assets.md) as one file named after it and its folder.
Outputs bake_score(const std::filesystem::path& source);

}  // namespace pellvane::bake
