#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

/// Moves an object into another group without moving it on the screen. Its scale and rotation are left alone. If either
/// has been removed, nothing happens.
void relative_insert(Group& group, DisplayObject& object);

}  // namespace pellvane
