#pragma once

#include "bake/picture/node.hpp"

namespace pellvane::bake {

/// A pixel's threshold, between 0 and 1, in the 4x4 ordered dither.
double bayer(int x, int y);

/// Keeps the pixels of a mask that the texture lets through. Grain is pinned to `origin`, so it moves with its part.
Mask textured(Mask mask, const Texture& texture, Offset origin, const Canvas& canvas);

}  // namespace pellvane::bake
