#include "app/crosshair.hpp"

#include "engine/display/picture.hpp"

namespace pellvane {

void show_crosshair(Core& core) {
    if (!core.env.has_mouse()) return;
    constexpr Point kOffScreen{-100, -100};
    core.cursor_obj =
        core.engine.display.root().add_picture(ui_gfx + "crosshair.png", {.at = kOffScreen, .name = "crosshair"});
    // Until the mouse first reports where it is, the crosshair waits off screen rather than in the top-left corner.
    core.cursor_obj->listen(core.engine.input.mouse,
                            [&core](const MouseEvent& mouse) { core.cursor_obj->set_position(mouse.position); });
    core.cursor_obj->each_frame([&core] { core.cursor_obj->to_front(); });
    if (!core.env.simulator) core.engine.platform.set_cursor_visible(false);
}

}  // namespace pellvane
