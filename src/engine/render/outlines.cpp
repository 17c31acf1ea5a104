/*
 * Breaks polygons and thick lines into convex pieces, the only kind Painter::fill_convex takes. A
 * polygon that is not convex loses one ear, a triangle at a bulging corner, after another; a path
 * becomes one four-sided piece per segment. Both first drop repeated points, which would spoil the
 * turns and normals computed from neighbours.
 */
#include "engine/render/outlines.hpp"

#include "engine/render/perspective.hpp"

namespace pellvane {

namespace {

using Triangle = std::array<Point, 3>;

/// Corners sharper than this cosine of their turn are cut square instead of growing a spike.
constexpr double kSharpestMitre = -0.75;
constexpr double kTiny = 1e-9;

/// 1 or -1, by the way the corners go round.
double winding_of(std::span<const Point> corners) {
    // The cross products add up to twice the signed area; only the sign is used.
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) area += cross(corners[i], corners[(i + 1) % corners.size()]);
    return area < 0 ? -1 : 1;
}

Triangle corner_at(std::span<const Point> corners, std::size_t i) {
    // Adding the size before taking 1 keeps the index from wrapping below zero: corner 0 of 5 has
    // 4 before it.
    return {corners[(i + corners.size() - 1) % corners.size()], corners[i], corners[(i + 1) % corners.size()]};
}

bool bulges(const Triangle& t, double winding) {
    // Multiplying by the winding makes one test serve both directions. The small allowance lets
    // straight corners pass.
    return cross(t[1] - t[0], t[2] - t[1]) * winding > -kTiny;
}

// Enough for simple polygons only: a five-pointed star drawn in one line also turns the same way
// throughout.
bool is_convex(std::span<const Point> corners, double winding) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (!bulges(corner_at(corners, i), winding)) return false;
    }
    return true;
}

bool is_ear(const Triangle& t, std::span<const Point> corners, double winding) {
    // No other corner may lie in the triangle, or cutting it would cover ground outside the
    // polygon. Points equal to its own corners do not count.
    return bulges(t, winding) && std::ranges::none_of(corners, [&](Point p) {
               return std::ranges::find(t, p) == t.end() && bulges({t[0], t[1], p}, winding) &&
                      bulges({t[1], t[2], p}, winding) && bulges({t[2], t[0], p}, winding);
           });
}

std::vector<Point> without_repeats(std::span<const Point> path, bool closed) {
    const auto same = [](Point a, Point b) { return (a - b).length() < kTiny; };
    std::vector<Point> points;
    std::unique_copy(path.begin(), path.end(), std::back_inserter(points), same);
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

Point normal_of(Point from, Point to) {
    const Point along = (to - from) / (to - from).length();
    // A quarter turn of the direction: (1, 0) gives (0, 1). The two points must differ, or the
    // length divided by is 0.
    return {-along.y, along.x};
}

/// From the path to the edge of a band two units wide, where a segment meets its neighbour.
Point mitre(Point own_normal, Point neighbour_normal) {
    const double cosine = own_normal.x * neighbour_normal.x + own_normal.y * neighbour_normal.y;
    // At a right angle the cosine is 0 and (1, 0) with (0, 1) gives (1, 1), one unit from both
    // edges. As the path doubles back the divisor nears 0, which the limit prevents.
    return cosine < kSharpestMitre ? own_normal : (own_normal + neighbour_normal) / (1 + cosine);
}

}  // namespace

void fill_polygon(Painter& painter, std::span<const Point> corners, Color color) {
    const double winding = winding_of(corners);
    if (is_convex(corners, winding)) return painter.fill_convex(corners, color);
    std::vector<Point> left = without_repeats(corners, true);
    for (std::size_t i = 0; left.size() > 3 && i < left.size();) {
        const Triangle triangle = corner_at(left, i++);
        if (!is_ear(triangle, left, winding)) continue;
        painter.fill_convex(triangle, color);
        // `i` has already moved on, so the ear's tip is at i - 1. The search then restarts, as its
        // neighbours' angles have changed.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i - 1));
        i = 0;
    }
    painter.fill_convex(left, color);
}

void stroke_path(Painter& painter, std::span<const Point> path, const Pen& pen) {
    const std::vector<Point> points = without_repeats(path, pen.closed);
    const std::size_t count = points.size();
    if (count < 2 || pen.width <= 0) return;
    const auto normal = [&](std::size_t i) { return normal_of(points[i % count], points[(i + 1) % count]); };
    const std::size_t segments = pen.closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point own = normal(i), from = points[i], to = points[(i + 1) % count];
        // Adding count - 1 leads from segment 0 round to the closing one. An open path has no
        // neighbour at its ends, so its own normal cuts them square.
        const Point start = mitre(own, pen.closed || i > 0 ? normal(i + count - 1) : own) * (pen.width / 2);
        const Point end = mitre(own, pen.closed || i + 1 < segments ? normal(i + 1) : own) * (pen.width / 2);
        painter.fill_convex(std::array{from + start, to + end, to - end, from - start}, pen.color);
    }
}

}  // namespace pellvane
