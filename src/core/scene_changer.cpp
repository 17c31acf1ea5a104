/*
 * Fades by laying a black rectangle over the screen, switching the scene once the cover is opaque,
 * then clearing and removing it. Each stage is started by the end of the one before. Overlays open
 * directly, without a cover.
 */
#include "core/scene_changer.hpp"

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace pellvane {

namespace {

/// Twice the canvas, so that a shaking screen shows no edge.
Ref<Rectangle> add_cover(Display& display) {
    const Size canvas = display.canvas();
    return display.root().add_rect(
        {2 * canvas.width, 2 * canvas.height},
        {.x = canvas.width / 2, .y = canvas.height / 2, .alpha = 0, .fill = colors::black, .name = "fade"});
}

}  // namespace

void SceneChanger::change_scene(std::string name, Ms time, SceneParams params) {
    if (switches_.debug_no_fade) return engine_.scenes.go_to(std::move(name), std::move(params));

    Rectangle* cover = add_cover(engine_.display).get();
    // Runs after change_scene has returned, so it keeps its own copies of the name and parameters
    // and reaches the engine through the cover.
    const auto switch_and_clear = [cover, name = std::move(name), params = std::move(params), time] {
        cover->engine().scenes.go_to(name, params);
        // With the default 1000 ms, the switch comes after 500 ms and the cover goes after another
        // 500 ms.
        cover->tween({.alpha = 0, .time = time / 2, .on_complete = [cover] { cover->remove(); }});
    };
    // Without time for a fade, the cover would be one black frame.
    cover->tween({.alpha = time > 0ms ? 1.0 : 0.0, .time = time / 2, .on_complete = switch_and_clear});
}

void SceneChanger::overlay_options() {
    engine_.log.info("OVERLAY OPTIONS");
    engine_.scenes.show_overlay(scene_id::options);
}

void SceneChanger::overlay_slotmachine() {
    engine_.scenes.show_overlay(scene_id::slotmachine);
}

const std::string& SceneChanger::current_scene_id() const {
    return engine_.scenes.current_name();
}

}  // namespace pellvane
