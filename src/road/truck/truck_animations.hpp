#pragma once

#include "engine/display/sprite.hpp"

namespace pellvane {

/// One pass of a wheel's frames at normal speed.
inline constexpr Ms kWheelTurnTime = 200ms;

const AnimationRecord& road_driver_animations();
const AnimationRecord& town_driver_animations();

/// The sequences are a kind of tyre followed by "_forward" or "_backward".
const AnimationRecord& wheel_animations();
const AnimationRecord& town_wheel_animations();

}  // namespace pellvane
