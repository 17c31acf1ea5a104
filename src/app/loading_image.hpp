#pragma once

#include "kit/kit.hpp"

namespace pellvane {

/// The dial in the middle of the screen that turns once round while the sounds load.
Ref<DisplayObject> show_loading_image(Kit& kit);

}  // namespace pellvane
