#pragma once

#include "core/core.hpp"

namespace pellvane {

/// Where there is a mouse, shows a crosshair in place of its pointer, above everything, as `core.cursor_obj`.
void show_crosshair(Core& core);

}  // namespace pellvane
