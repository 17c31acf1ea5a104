#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pellvane::bake {

struct Point {
    double x = 0, y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Offset {
    int x = 0, y = 0;
};

/// The four neighbours of a pixel.
inline constexpr std::array<Offset, 4> sides{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

/// The nearest whole pixel; halves always go the same way, so a moving part does not wobble around zero.
inline int snap(double value) {
    return static_cast<int>(std::floor(value + .5));
}

/// A remainder that is never negative.
inline int modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// A rectangle of whole pixels; right and bottom lie just outside it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Box pixel(int x, int y) { return {x, y, x + 1, y + 1}; }

    bool operator==(const Box&) const = default;
    int width() const { return std::max(0, right - left); }
    int height() const { return std::max(0, bottom - top); }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box moved(Offset by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

    Box clipped(const Box& to) const {
        return {std::max(left, to.left), std::max(top, to.top), std::min(right, to.right), std::min(bottom, to.bottom)};
    }

    Box joined(const Box& to) const {
        if (empty() || to.empty()) return to.empty() ? *this : to;
        return {std::min(left, to.left), std::min(top, to.top), std::max(right, to.right), std::max(bottom, to.bottom)};
    }

    /// Calls `visit(x, y)` for every pixel, row by row.
    template <class Visit>
    void each(Visit visit) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) visit(x, y);
    }
};

/// An affine transform, with its numbers in the order of SVG's matrix().
struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static Matrix move(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotate(double degrees) {
        const double cos = std::cos(radians(degrees)), sin = std::sin(radians(degrees));
        return {cos, sin, -sin, cos, 0, 0};
    }

    double determinant() const { return xx * yy - xy * yx; }
    Point operator*(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    Matrix operator*(const Matrix& inner) const {
        const Point origin = *this * Point{inner.x0, inner.y0};
        return {xx * inner.xx + xy * inner.yx,
                yx * inner.xx + yy * inner.yx,
                xx * inner.xy + xy * inner.yy,
                yx * inner.xy + yy * inner.yy,
                origin.x,
                origin.y};
    }
};

}  // namespace pellvane::bake
