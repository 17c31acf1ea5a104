#include "core/display/drawn_canvas.hpp"

#include <algorithm>

#include "engine/display/object.hpp"

namespace pellvane {

DrawnCanvas::DrawnCanvas(const Environment& env) : scale(env.fit_scale(canvas_height)) {
    const double height = std::max(env.H, canvas_height);
    drawn = {.xMin = 0, .yMin = env.YC - height / 2, .xMax = env.W, .yMax = env.YC + height / 2};
}

void DrawnCanvas::fit(DisplayObject& group) const {
    const Point middle{(drawn.xMin + drawn.xMax) / 2, (drawn.yMin + drawn.yMax) / 2};
    group.set_scale(scale);
    group.set_position(middle * (1 - scale));
}

}  // namespace pellvane
