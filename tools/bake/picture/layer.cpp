/*
 * Composes a picture from pixels that hold a colour ramp and a step on it, which become real
 * colours only in the final image. Masks choose the pixels that an operation touches. Pixels
 * marked as finished are left alone by later shading, and both laying a part and outlining mark
 * what they paint that way.
 */
#include "bake/picture/layer.hpp"

#include <utility>

namespace pellvane::bake {
namespace {

constexpr int shadow_drop = 2;

/// Lit sides come first, so that ink wins where a pixel lies on both.
constexpr std::array<Offset, 4> outline_sides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

}  // namespace

void Layer::Pixel::tone(int steps) {
    // Ink and white keep their step under any shading; other steps stop at the ends of the range.
    if (step == ink_step || step == white_step) return;
    step = static_cast<std::int8_t>(std::clamp(step + steps, darkest_step, lightest_step));
}

void Layer::Pixel::paint(int new_ramp, int new_step, bool now_finished) {
    *this = {static_cast<std::int8_t>(new_ramp), static_cast<std::int8_t>(new_step), true, now_finished};
}

Mask Layer::coverage() const {
    return mask_where(extent(), [&](int x, int y) { return pixels_.at(x, y).solid; });
}

Mask Layer::clip(const Mask& mask) const {
    return mask_where(mask.box(), [&](int x, int y) { return mask.at(x, y) && pixels_.at(x, y); });
}

void Layer::apply(const Mask& mask, const Colour& colour, bool finished) {
    // Only paint can create pixels, so a shift or a cut has no need of a larger plane.
    if (colour.action == Colour::Action::paint) pixels_.grow_to_hold(mask.box());
    mask.box().clipped(pixels_.box()).each([&](int x, int y) {
        if (!mask.at(x, y)) return;
        switch (colour.action) {
            case Colour::Action::paint: return pixels_(x, y).paint(colour.ramp, colour.step, finished);
            case Colour::Action::shift: return pixels_(x, y).tone(colour.step);
            case Colour::Action::cut: pixels_(x, y) = {};
        }
    });
}

void Layer::shade(const Shades& shades, int darkest) {
    shades.box().clipped(pixels_.box()).each([&](int x, int y) {
        // The limit bounds the darkening: a shade of -3 with a limit of -2 lowers the step by 2.
        if (!pixels_(x, y).finished) pixels_(x, y).tone(std::max<int>(shades.at(x, y), darkest));
    });
}

void Layer::lay(const Layer& part, const Mask& mask, const Contact& contact) {
    pixels_.grow_to_hold(mask.box());
    // The margin reaches pixels under the part's shadow. The plane itself grows only to the mask,
    // because marks go only on pixels that are already there.
    canvas_.reach(mask.box().grown(shadow_drop)).clipped(pixels_.box()).each([&](int x, int y) {
        if (mask.at(x, y)) {
            const Pixel pixel = part.pixels_.at(x, y);
            pixels_(x, y).paint(pixel.ramp, pixel.step, true);
        } else if (pixels_(x, y)) {
            mark_behind(part, mask, contact, {x, y});
        }
    });
}

void Layer::mark_behind(const Layer& part, const Mask& mask, const Contact& contact, Offset at) {
    // Around a welded joint neither shadow nor line is drawn, so the part merges with what lies
    // behind.
    if (contact.weld > 0 && std::hypot(at.x - contact.joint.x, at.y - contact.joint.y) < contact.weld) return;
    Pixel& pixel = pixels_(at.x, at.y);
    const int above = at.y - shadow_drop;
    // The shadow falls two rows down and also one column right: (5, 9) darkens if the mask holds
    // (5, 7) or (4, 7), by one step even if it holds both.
    if (contact.shadow && (mask.at(at.x, above) || mask.at(canvas_.fold(at.x - 1), above))) pixel.tone(-1);
    if (!contact.line_step) return;
    // A line replaces the shadow's tone. Where several neighbours lie in the mask, the last side
    // in the list decides the ramp.
    for (const Offset side : sides) {
        const int x = canvas_.fold(at.x - side.x), y = at.y - side.y;
        if (mask.at(x, y)) pixel.paint(part.pixels_.at(x, y).ramp, *contact.line_step, true);
    }
}

void Layer::outline() {
    // Neighbours are read from the old pixels, so fresh outline does not grow an outline of its
    // own.
    const Plane<Pixel> body = std::exchange(pixels_, pixels_.cropped(canvas_.frame()));
    canvas_.frame().each([&](int x, int y) {
        if (body.at(x, y)) return;
        for (const Offset side : outline_sides) {
            // An empty pixel at (3, 4) above a body pixel at (3, 5) is lit and gets the darkest
            // step of that ramp; one below the body gets ink.
            const bool lit = side.x + side.y < 0;
            if (const Pixel neighbour = body.at(canvas_.fold(x - side.x), y - side.y))
                pixels_(x, y).paint(neighbour.ramp, lit ? darkest_step : ink_step, true);
        }
    });
}

Image Layer::image(std::uint8_t alpha) const {
    Image image(canvas_.frame());
    image.box().each([&](int x, int y) {
        if (const Pixel pixel = pixels_.at(x, y)) {
            image(x, y) = palette_colour(pixel.ramp, pixel.step);
            image(x, y).alpha = alpha;
        }
    });
    return image;
}

}  // namespace pellvane::bake
