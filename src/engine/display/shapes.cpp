/*
 * Turns each shape into a list of points around its own origin, which is then filled, stroked or
 * measured. Shape::draw asks the virtual outline() for the points at every draw, so a changed size
 * or radius shows without further calls. Rectangles and circles share the rounded outline, while a
 * polygon keeps its points and a line strokes them without closing or filling.
 */
#include "engine/display/shapes.hpp"

#include "engine/render/outlines.hpp"
#include "engine/render/perspective.hpp"

namespace pellvane {

namespace {

/// Adds a quarter of a circle, clockwise from `quarter` right angles, in steps too fine to show.
void add_quarter(std::vector<Point>& points, Point centre, double radius, int quarter) {
    // The count grows with the root of the radius: 100 gives 20 steps, and the limits hold it at 3
    // below 2.25 and at 48 above 576.
    const int steps = static_cast<int>(std::clamp(2 * std::sqrt(radius), 3.0, 48.0));
    for (int step = 0; step <= steps; ++step) {
        const double angle = to_radians(90.0 * quarter + 90.0 * step / steps);
        points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

std::vector<Point> rounded_outline(Size size, double radius) {
    // A size of 100 x 60 with radius 10 puts the centres 40 across and 20 down from the middle. In
    // a circle both are 0, so the four quarters share one centre.
    const double across = size.width / 2 - radius, down = size.height / 2 - radius;
    const std::array<Point, 4> centres{{{across, down}, {-across, down}, {-across, -down}, {across, -down}}};
    std::vector<Point> points;
    for (int quarter = 0; quarter < 4; ++quarter) add_quarter(points, centres[quarter], radius, quarter);
    return points;
}

std::optional<Bounds> box_around(const std::vector<Point>& points) {
    if (points.empty()) return std::nullopt;
    // Starts from the first point, so that the box holds nothing but the points.
    Bounds box = Bounds::around(points.front(), {});
    for (const Point point : points) box = box.united(Bounds::around(point, {}));
    return box;
}

}  // namespace

void Shape::draw(Painter& painter) const {
    const std::vector<Point> corners = outline();
    fill_polygon(painter, corners, fill);
    // Comes after the fill, because the inner half of the stroke lies over it.
    if (strokeWidth > 0) stroke_path(painter, corners, {.color = stroke, .width = strokeWidth, .closed = true});
}

Rectangle::Rectangle(Group& parent, Size size, double corner_radius)
    : Shape(parent), size_(size), corner_radius_(corner_radius) {}

std::vector<Point> Rectangle::outline() const {
    // Keeps opposite quarters from overlapping: 40 x 20 with a corner radius of 15 is drawn with
    // 10. A radius of 0 or less gives the four plain corners.
    const double radius = std::min({corner_radius_, size_.width / 2, size_.height / 2});
    if (radius > 0) return rounded_outline(size_, radius);
    const auto corners = corners_of(*extent());
    return {corners.begin(), corners.end()};
}

std::vector<Point> Circle::outline() const {
    return radius > 0 ? rounded_outline({2 * radius, 2 * radius}, radius) : std::vector<Point>{};
}

Polygon::Polygon(Group& parent, std::vector<Point> corners) : Shape(parent), corners_(std::move(corners)) {
    // Corners from x = 10 to x = 30 have their middle at 20 and become -10 to 10. An empty list
    // stays empty.
    const Point middle = box_around(corners_).value_or(Bounds{}).centre();
    for (Point& corner : corners_) corner = corner - middle;
}

std::optional<Bounds> Polygon::extent() const {
    return box_around(corners_);
}

std::optional<Bounds> Line::extent() const {
    return box_around(points);
}

void Line::draw(Painter& painter) const {
    stroke_path(painter, points, {.color = fill, .width = strokeWidth});
}

}  // namespace pellvane
