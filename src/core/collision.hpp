#pragma once

#include "engine/base/geometry.hpp"
#include "engine/display/object.hpp"

// The box and point tests that the game uses in place of physics.

namespace pellvane {

/// Boxes that only touch overlap.
constexpr bool doAABBsOverlap(const Bounds& a, const Bounds& b) {
    return a.xMax >= b.xMin && a.xMin <= b.xMax && a.yMax >= b.yMin && a.yMin <= b.yMax;
}

/// Whether `a` crosses both an upright and a level edge of `b`. A box wholly inside `b` does not; one around it does.
constexpr bool doAABBsIntersect(const Bounds& a, const Bounds& b) {
    const auto crosses = [](double from, double to, double low, double high) {
        return (from < low && to >= low) || (from <= high && to > high);
    };
    return crosses(a.xMin, a.xMax, b.xMin, b.xMax) && crosses(a.yMin, a.yMax, b.yMin, b.yMax);
}

/// Strictly inside, on all four sides.
constexpr bool aabb_inside_aabb(const Bounds& a, const Bounds& b) {
    return a.xMin > b.xMin && a.xMax < b.xMax && a.yMin > b.yMin && a.yMax < b.yMax;
}

/// A point on an edge is outside.
constexpr bool doesAABBContainPoint(Point point, const Bounds& box) {
    return point.x > box.xMin && point.x < box.xMax && point.y > box.yMin && point.y < box.yMax;
}

inline bool doesDisplayObjContainPoint(Point point, const DisplayObject& object) {
    return doesAABBContainPoint(point, object.content_bounds());
}

}  // namespace pellvane
