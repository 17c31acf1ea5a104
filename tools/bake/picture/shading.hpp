#pragma once

#include "bake/picture/plane.hpp"

namespace pellvane::bake {

/// How many steps lighter each pixel becomes. The light is always at the upper left.
using Shades = Plane<std::int8_t>;

/// Inflates the mask like a balloon and lights it in four flat bands, from -2 to +1.
Shades round_shading(const Mask& mask);

/// Lights the top and left edges and darkens the other two.
Shades bevel_shading(const Mask& mask, const Canvas& canvas);

}  // namespace pellvane::bake
