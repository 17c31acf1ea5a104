/*
 * Shows a dial whose angle follows the sound loading, until the caller removes it.
 */
#include "app/loading_image.hpp"

#include "core/core.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

Ref<DisplayObject> show_loading_image(Kit& kit) {
    Picture& dial = *kit.core.engine.display.root().add_picture(ui_gfx + "loading.png",
                                                                {.at = kit.core.env.centre(), .name = "loading"});
    // The progress is a fraction, so 0.25 gives 90.
    dial.each_frame([&dial, &kit] { dial.rotation = kit.sound.percent_loaded * 360; });
    return &dial;
}

}  // namespace pellvane
