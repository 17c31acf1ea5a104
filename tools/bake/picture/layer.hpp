#pragma once

#include "bake/picture/palette.hpp"
#include "bake/picture/shading.hpp"

namespace pellvane::bake {

/// What a part does to the things behind it.
struct Contact {
    bool shadow = true;
    std::optional<int> line_step;  ///< The step of the part's own ramp that it is outlined in.
    Point joint;
    double weld = 0;  ///< Nothing is marked this near the joint.
};

/// Pixels held as a ramp and a step, never as RGB, so no shading can leave the palette. Grows as it is painted.
class Layer {
public:
    explicit Layer(const Canvas& canvas) : canvas_(canvas) {}

    Box extent() const { return pixels_.extent(); }
    Mask coverage() const;
    /// The pixels of a mask that are already painted here.
    Mask clip(const Mask& mask) const;

    /// Finished pixels are left alone by `shade`.
    void apply(const Mask& mask, const Colour& colour, bool finished);
    void shade(const Shades& shades, int darkest);
    /// Lays the masked pixels of a shaded part on top.
    void lay(const Layer& part, const Mask& mask, const Contact& contact);

    void move(Offset by) { pixels_.move(by); }
    /// Surrounds everything with a line: its own darkest colour above and left, ink below and right.
    void outline();
    Image image(std::uint8_t alpha) const;

private:
    struct Pixel {
        std::int8_t ramp = 0, step = 0;
        bool solid = false, finished = false;

        explicit operator bool() const { return solid; }
        void tone(int steps);
        void paint(int new_ramp, int new_step, bool now_finished);
    };

    void mark_behind(const Layer& part, const Mask& mask, const Contact& contact, Offset at);

    Canvas canvas_;
    Plane<Pixel> pixels_;
};

}  // namespace pellvane::bake
