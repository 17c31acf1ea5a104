#pragma once

#include <string_view>
#include <vector>

#include "bake/picture/geometry.hpp"

namespace pellvane::bake {

/// The edge of a shape as lines and cubic curves. The factories throw BadValue.
struct Contour {
    enum class Verb { move, line, curve, close };

    static Contour path(std::string_view data);
    static Contour polyline(std::string_view points, bool closed);
    static Contour rectangle(Point corner, Point size, Point radii);
    static Contour ellipse(Point centre, Point radii);

    void add(Verb verb, std::initializer_list<Point> operands = {});

    std::vector<Verb> verbs;
    std::vector<Point> points;  ///< One for a move or a line, three for a curve.
};

}  // namespace pellvane::bake
