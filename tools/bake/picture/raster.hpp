#pragma once

#include "bake/picture/node.hpp"

namespace pellvane::bake {

/// The pixels that a shape covers by at least half.
Mask fill_mask(const Shape& shape, const Matrix& matrix, const Canvas& canvas);

/// The same for its stroke. A width of 1 gives a clean one-pixel line at any scale.
Mask stroke_mask(const Shape& shape, const Matrix& matrix, const Canvas& canvas, double width);

}  // namespace pellvane::bake
