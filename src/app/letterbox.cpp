/*
 * Frames the canvas with black rectangles that come back to the front every frame.
 */
#include "app/letterbox.hpp"

#include "engine/display/shapes.hpp"

namespace pellvane {

void add_letterbox_bars(Display& display) {
    const auto [w, h] = display.canvas();
    // On a 400 by 300 canvas the first bar spans y -600 to 0.
    for (const Point centre : {Point(w / 2, -h), Point(w / 2, 2 * h), Point(-w, h / 2), Point(2 * w, h / 2)}) {
        Rectangle* bar =
            display.root().add_rect({2 * w, 2 * h}, {.at = centre, .fill = colors::black, .name = "Letterbox"}).get();
        bar->each_frame([bar] { bar->to_front(); });
    }
}

}  // namespace pellvane
