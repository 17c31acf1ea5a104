#pragma once

#include "bake/source.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// Synthesises every sound of a *.sfx file (see docs/assets.md). Their paths start with the name of its folder.
Outputs bake_effects(const std::filesystem::path& source, Workers& workers);

}  // namespace pellvane::bake
