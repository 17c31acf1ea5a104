/*
 * Derives a drawing area and scale from the canvas, and applies that scale to a group.
 */
#include "core/display/drawn_canvas.hpp"

#include "engine/display/object.hpp"

namespace pellvane {

DrawnCanvas::DrawnCanvas(const Environment& env) : scale(env.fit_scale(canvas_height)) {
    const double height = env.H / scale;
    drawn = {.xMin = 0, .yMin = env.YC - height / 2, .xMax = env.W, .yMax = env.YC + height / 2};
}

void DrawnCanvas::fit(DisplayObject& group) const {
    group.set_scale(scale);
    // A point p lands at p * scale + centre * (1 - scale), so the centre stays put.
    group.set_position(drawn.centre() * (1 - scale));
}

}  // namespace pellvane
