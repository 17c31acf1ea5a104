/*
 * Leads out of a scene on a single tap: the touch handler passes the lifted finger to press(),
 * which either runs the caller's callback or changes to the named scene.
 */
#include "kit/controls/back_button.hpp"

#include "core/core.hpp"
#include "kit/audio/sound_player.hpp"

namespace pellvane {
namespace {

constexpr double kCornerInset = 45;

}  // namespace

BackButton::BackButton(Group& parent, Core& core, SoundPlayer& sound, std::string scene_name, BackOptions options)
    : WidgetButton(parent, {.x = kCornerInset,
                            .y = core.env.H - kCornerInset,
                            .name = "back",
                            .gfx = ui_gfx + (scene_name == "worldmap" ? file_tire_button : file_back_button)}),
      core_(core),
      sound_(sound),
      scene_name_(std::move(scene_name)),
      options_(std::move(options)) {
    on_touch([this](const TouchEvent& event) { return !event.ended() || press(); });
}

bool BackButton::press() {
    // Asked before clicked is set, so a refused press does not use up the button's one click.
    if (options_.can_click && !options_.can_click()) return false;
    // A repeated press is still taken but stops here.
    if (std::exchange(clicked, true)) return true;
    if (!options_.dont_auto_remove) remove();
    sound_.play("click");
    if (options_.back_callback) {
        options_.back_callback();
    } else {
        core_.scenes.change_scene(scene_name_, change_scene_speed, options_.params);
        sound_.play("back");
    }
    return true;
}

}  // namespace pellvane
