#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace pellvane {

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A position or a vector, in canvas units unless said otherwise. y grows down.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto at_x, Number auto at_y) : x(at_x), y(at_y) {}

    double length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto across, Number auto down) : width(across), height(down) {}

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    /// Edges count as inside.
    constexpr bool covers(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr Bounds moved(Point by) const { return {xMin + by.x, yMin + by.y, xMax + by.x, yMax + by.y}; }
    /// Smaller by that much on every side; larger where it is negative.
    constexpr Bounds inset(double by) const { return {xMin + by, yMin + by, xMax - by, yMax - by}; }
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    /// Whether the two share any area; boxes that only touch do not.
    constexpr bool meets(const Bounds& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
    /// Its width or height is negative where the two do not meet.
    constexpr Bounds overlap(const Bounds& other) const {
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

constexpr double to_radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double to_degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped box.
    Bounds apply(const Bounds& box) const;
    constexpr double determinant() const { return a * d - b * c; }
    /// A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    Transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace pellvane
