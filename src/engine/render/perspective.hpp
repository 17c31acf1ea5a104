#pragma once

#include <array>

#include "engine/base/geometry.hpp"

namespace pellvane {

/// The map that takes a box to four corners, as a flat card turned in space would look.
class Perspective {
public:
    struct Projected {
        Point at;
        double nearness;  ///< One over the depth.
    };

    /// Offsets of the top left, bottom left, bottom right and top right corners.
    Perspective(const Bounds& box, const std::array<Point, 4>& offsets);

    Projected apply(Point point) const;

private:
    Bounds box_;
    std::array<Point, 4> corners_;
    std::array<double, 4> depths_{1, 1, 1, 1};
};

constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Top left, bottom left, bottom right, top right.
constexpr std::array<Point, 4> corners_of(const Bounds& box) {
    return {{{box.xMin, box.yMin}, {box.xMin, box.yMax}, {box.xMax, box.yMax}, {box.xMax, box.yMin}}};
}

}  // namespace pellvane
