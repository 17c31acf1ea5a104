/*
 * Carries boxes through affine maps and inverts those maps.
 */
#include "engine/base/geometry.hpp"

namespace pellvane {

Bounds Transform::apply(const Bounds& box) const {
    const Point first = apply(Point{box.xMin, box.yMin});
    // Starts from a mapped corner, since an all-zero box would pull the origin into the result.
    Bounds mapped{first.x, first.y, first.x, first.y};
    for (const Point corner : {Point{box.xMax, box.yMin}, Point{box.xMin, box.yMax}, Point{box.xMax, box.yMax}}) {
        const Point p = apply(corner);
        mapped = mapped.united({p.x, p.y, p.x, p.y});
    }
    return mapped;
}

Transform Transform::inverse() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    // Doubling with `tx` 10 inverts to halving with `tx` -20 / 4 = -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace pellvane
