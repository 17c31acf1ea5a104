#pragma once

#include "engine/display/display.hpp"

namespace pellvane {

/// Surrounds the canvas with four black bars that stay above everything, so that nothing shows outside it.
void add_letterbox_bars(Display& display);

}  // namespace pellvane
