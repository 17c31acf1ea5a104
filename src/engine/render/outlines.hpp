#pragma once

#include <span>

#include "engine/render/painter.hpp"

namespace pellvane {

/// Fills any simple polygon.
void fill_polygon(Painter& painter, std::span<const Point> corners, Color color);

struct Pen {
    Color color;
    double width = 1;
    bool closed = false;
};

/// Draws a band centred on the path, with mitred corners.
void stroke_path(Painter& painter, std::span<const Point> path, const Pen& pen);

}  // namespace pellvane
