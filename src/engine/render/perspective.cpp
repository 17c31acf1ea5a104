/*
 * Moves a box's corners by their offsets, derives a depth for each from where the diagonals cross,
 * and projects points of the box as depth-weighted blends of those corners. The constructor
 * settles both once, and apply only reads them.
 */
#include "engine/render/perspective.hpp"

namespace pellvane {

Perspective::Perspective(const Bounds& box, const std::array<Point, 4>& offsets)
    : box_(box), corners_(corners_of(box)) {
    for (std::size_t i = 0; i < corners_.size(); ++i) corners_[i] = corners_[i] + offsets[i];
    // The diagonals cross at the card's middle, and a corner is the deeper the nearer it seems to that point.
    const Point falling = corners_[2] - corners_[0], rising = corners_[3] - corners_[1],
                side = corners_[1] - corners_[0];
    const double turn = cross(falling, rising);
    if (turn == 0) return;
    const double s = cross(side, rising) / turn, t = cross(side, falling) / turn;
    const bool convex = s > 0 && s < 1 && t > 0 && t < 1;
    // An unmoved box crosses at s = t = 0.5, so all four depths are 0.5 and the map stays flat.
    // Corners that are not convex keep depths of 1, which leaves a plain bilinear blend.
    if (convex) depths_ = {1 - s, 1 - t, s, t};
}

Perspective::Projected Perspective::apply(Point point) const {
    const double u = (point.x - box_.xMin) / box_.width(), v = (point.y - box_.yMin) / box_.height();
    const std::array shares{(1 - u) * (1 - v), (1 - u) * v, u * v, u * (1 - v)};
    Point sum;
    double depth = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        sum = sum + corners_[i] * (shares[i] * depths_[i]);
        depth += shares[i] * depths_[i];
    }
    return {sum / depth, 1 / depth};
}

}  // namespace pellvane
