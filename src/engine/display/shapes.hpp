#pragma once

#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

/// An outline filled with `fill`, with an optional stroke centred on its edge. The stroke is not part of its box.
class Shape : public DisplayObject {
public:
    Color stroke = colors::white;
    double strokeWidth = 0;

    void set_stroke(Color color, double stroke_width) { stroke = color, strokeWidth = stroke_width; }
    void draw(Painter& painter) const final;

protected:
    using DisplayObject::DisplayObject;

    /// The corners of the closed outline in its own coordinates.
    virtual std::vector<Point> outline() const = 0;
};

class Rectangle : public Shape {
public:
    Rectangle(Group& parent, Size size, double corner_radius = 0);

    void set_size(Size size) override { size_ = size; }
    std::optional<Bounds> extent() const override { return Bounds::around({}, size_); }

private:
    std::vector<Point> outline() const override;

    Size size_;
    double corner_radius_;
};

class Circle : public Shape {
public:
    Circle(Group& parent, double of_radius) : Shape(parent), radius(of_radius) {}

    double radius;

    void set_size(Size size) override { radius = size.width / 2; }
    std::optional<Bounds> extent() const override { return Bounds::around({}, {2 * radius, 2 * radius}); }
    bool covers(Point local) const override { return local.length() <= radius; }

private:
    std::vector<Point> outline() const override;
};

/// Any simple polygon. Like every shape it is centred: the middle of its corners' box becomes its origin.
class Polygon : public Shape {
public:
    Polygon(Group& parent, std::vector<Point> corners);

    std::optional<Bounds> extent() const override;

private:
    std::vector<Point> outline() const override { return corners_; }

    std::vector<Point> corners_;
};

/// An open path in the colour `fill`. It ignores its anchor, so while x and y are 0 its points are in the parent's
/// coordinates.
class Line : public DisplayObject {
public:
    Line(Group& parent, std::vector<Point> path) : DisplayObject(parent), points(std::move(path)) {}

    std::vector<Point> points;
    double strokeWidth = 1;

    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) const override;

private:
    Point anchor_point() const override { return {}; }
};

}  // namespace pellvane
