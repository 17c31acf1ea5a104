#pragma once

#include "bake/source.hpp"

namespace pellvane::bake {

/// Synthesises every sound of a *.sfx file (see docs/assets.md). Their paths start with the name of its folder.
Outputs bake_effects(const std::filesystem::path& source);

}  // namespace pellvane::bake
