#pragma once

#include "engine/display/object.hpp"

namespace pellvane::kitchen {

/// The outline of whatever leads to a recipe that the player has not seen yet.
inline constexpr Color kNewRecipeBlue = Color::bytes(56, 219, 227);

/// From 0 up to 1 and back for each whole cycle.
double zigzag(double cycles);

/// Has the object rock by `degrees` to either side, and bob about `rest_y`, until `owner`'s tweens are cancelled.
void dance(Owner& owner, DisplayObject& dancer, double degrees, double rest_y);

}  // namespace pellvane::kitchen
