#pragma once

#include "core/environment.hpp"

// Where things stand in the street. All of it is measured from the middle of the canvas's bottom edge.

namespace pellvane::town {

/// The stage's lanes, from the back.
inline constexpr int kTruckLane = 2;
inline constexpr int kFrontLane = 3;

/// How far beyond the side of the screen someone is out of sight.
inline constexpr double kOutOfSight = 100;

inline Point street_point(const Environment& env, Point offset) {
    return Point{env.XC, env.H} + offset;
}

inline Point foreground_centre(const Environment& env) {
    return street_point(env, {0, -209});
}

/// The middle of the shop or the garage.
inline Point building_anchor(const Environment& env) {
    return foreground_centre(env) + Point{296, -100};
}

/// The baseline of the truck's lane.
inline double truck_y(const Environment& env) {
    return env.H - 72;
}

}  // namespace pellvane::town
