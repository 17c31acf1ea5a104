#pragma once

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"
#include "engine/base/time.hpp"

namespace pellvane {

class Stage;

/// Frames a box, by default for one frame, for the `debug_draw_bounds` switch.
void flash_outline(Stage& stage, const Bounds& box, Color color, Ms time = 10ms);

}  // namespace pellvane
