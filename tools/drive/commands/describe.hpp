#pragma once

#include "drive/driver.hpp"

namespace pellvane {

/// Its name, text, picture and frame, those that it has, and its bounds (left, top, right, bottom) if it has any of
/// them; as `tree` prints them.
Driver::Json describe(const DisplayObject& object);

}  // namespace pellvane
