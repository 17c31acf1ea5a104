#pragma once

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"

namespace pellvane {

class Stage;

/// Frames a box for one frame, for the `debug_draw_bounds` switch.
void flash_outline(Stage& stage, const Bounds& box, Color color);

}  // namespace pellvane
