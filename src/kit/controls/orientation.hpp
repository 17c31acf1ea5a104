#pragma once

#include "engine/base/geometry.hpp"

namespace pellvane {

enum class Orientation { horizontal, vertical };

/// The part of a point that lies along the axis.
constexpr double along(Orientation axis, Point point) {
    return axis == Orientation::horizontal ? point.x : point.y;
}

/// The point that far along the axis.
constexpr Point on_axis(Orientation axis, double distance) {
    return axis == Orientation::horizontal ? Point{distance, 0} : Point{0, distance};
}

}  // namespace pellvane
