/*
 * Draws a short-lived box outline in the stage's foreground.
 */
#include "road/stage/debug_outline.hpp"

#include "engine/display/shapes.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

void flash_outline(Stage& stage, const Bounds& box, Color color, Ms time) {
    const Ref<Rectangle> outline = stage.foreground->add_rect(box.size(), {.at = box.centre(), .fill = colors::clear});
    outline->set_stroke(color, 2);
    // The outline's own timer takes a plain pointer, so it does not own the outline.
    outline->after(time, [shown = outline.get()] { shown->remove(); });
}

}  // namespace pellvane
