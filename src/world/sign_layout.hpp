#pragma once

#include <vector>

#include "engine/base/geometry.hpp"
#include "world/city.hpp"

// Where the road signs of a city's neighbours stand, and how far the map slides to show them. All positions are on the
// enlarged map: a city's `xy` times `map_scale_factor`.

namespace pellvane {

inline constexpr double kSignHeight = 65;

/// The side of `node` that faces away from `here`: 1 is above, then clockwise to 8.
int sign_side(Point here, Point node);

/// The centre of a sign of that size on that side of its node.
Point sign_position(Point node, int side, Size sign);

/// The enlarged map on the canvas before it slides: as high as the canvas, as wide as the fit makes it, and standing in
/// the middle, so that on a canvas narrower than the map was drawn for its sides reach past the edges.
Bounds map_area(Size canvas, const MapFit& fit);

/// The offset of the map that brings the truck and the signs, given by their centres, into view, without showing the
/// table beyond the map's edges (`map`, as `map_area` gives it).
Point map_offset(Point truck, const std::vector<Point>& signs, Size canvas, const Bounds& map);

/// The offset nearest to `offset` at which `wanted` shows whole, `margin` in from the canvas's edges, while what is
/// `kept` shows as whole as it did and no more of the table beyond the map's edges; `offset` itself where there is
/// none. The boxes are on the canvas as they stand at `offset`.
Point bring_into_view(Point offset, const Bounds& wanted, const std::vector<Bounds>& kept, Size canvas,
                      const Bounds& map, double margin);

/// The offset nearest to `offset` that shows no table beyond the map's edges.
Point within_map(Point offset, Size canvas, const Bounds& map);

}  // namespace pellvane
