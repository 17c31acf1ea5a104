#pragma once

#include <cstdint>
#include <vector>

#include "bake/picture/geometry.hpp"

namespace pellvane::bake {

/// A value for every pixel of a box. Everything outside the box reads as blank, so a plane need be no larger than
/// what is drawn on it.
template <class T>
class Plane {
public:
    Plane() = default;
    explicit Plane(const Box& box, T value = {}) : box_(box), cells_(box.width() * box.height(), value) {}

    const Box& box() const { return box_; }
    const T* data() const { return cells_.data(); }

    /// The pixel must lie inside the box.
    T& operator()(int x, int y) { return cells_[index(x, y)]; }
    T at(int x, int y) const { return box_.contains(x, y) ? cells_[index(x, y)] : T{}; }

    void move(Offset by) { box_ = box_.moved(by); }

    /// Copies the pixels that the two planes have in common.
    void paste(const Plane& other) {
        box_.clipped(other.box_).each([&](int x, int y) { (*this)(x, y) = other.cells_[other.index(x, y)]; });
    }

    Plane cropped(const Box& box) const {
        Plane result(box);
        result.paste(*this);
        return result;
    }

    void grow_to_hold(const Box& box) {
        if (const Box joined = box_.joined(box); joined != box_) *this = cropped(joined);
    }

    /// The smallest box around the pixels that are not blank.
    Box extent() const {
        Box extent;
        box_.each([&](int x, int y) {
            if (cells_[index(x, y)]) extent = extent.joined(Box::pixel(x, y));
        });
        return extent;
    }

private:
    std::size_t index(int x, int y) const { return (y - box_.top) * (box_.right - box_.left) + x - box_.left; }

    Box box_;
    std::vector<T> cells_;
};

using Mask = Plane<std::uint8_t>;

/// The pixels of `box` for which `test(x, y)` holds.
template <class Test>
Mask mask_where(const Box& box, Test test) {
    Mask mask(box);
    box.each([&](int x, int y) { mask(x, y) = test(x, y); });
    return mask;
}

/// The frame that a sprite is drawn in, in art pixels.
struct Canvas {
    /// Shapes are drawn this far past the frame, so that its edge gets no bevel or outline of its own.
    static constexpr int margin = 4;

    int width = 0, height = 0;
    bool wraps = false;  ///< The right edge continues at the left one.

    Box frame() const { return {0, 0, width, height}; }
    Box bounds() const { return wraps ? Box{0, -margin, width, height + margin} : frame().grown(margin); }
    int fold(int x) const { return wraps ? modulo(x, width) : x; }

    /// The drawable pixels of a box, including those that wrap around.
    Box reach(const Box& box) const {
        const bool crosses = wraps && (box.left < 0 || box.right > width);
        return (crosses ? Box{0, box.top, width, box.bottom} : box).clipped(bounds());
    }
};

}  // namespace pellvane::bake
