#pragma once

#include <vector>

#include "engine/base/geometry.hpp"

// Where the road signs of a city's neighbours stand, and how far the map slides to show them. All positions are on the
// enlarged map: a city's `xy` times `map_scale_factor`.

namespace pellvane {

inline constexpr double kSignHeight = 65;

/// The side of `node` that faces away from `here`: 1 is above, then clockwise to 8.
int sign_side(Point here, Point node);

/// The centre of a sign of that size on that side of its node.
Point sign_position(Point node, int side, Size sign);

/// The offset of the map that brings the truck and the signs, given by their centres, into view.
Point map_offset(Point truck, const std::vector<Point>& signs, Size canvas);

}  // namespace pellvane
