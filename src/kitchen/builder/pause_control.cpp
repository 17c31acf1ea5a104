/*
 * Puts a pause button in a corner of the room, and while paused lays a dark screen with a resume
 * button over the canvas. Both buttons run the same callback, and a tap changes nothing here by
 * itself: the paused state is kept by the caller, who passes it to show_paused.
 */
#include "kitchen/builder/pause_control.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kMargin = 6;

}  // namespace

PauseControl::PauseControl(Group& parent, Kit& kit, Group& room, Callback on_toggle)
    : Group(parent), kit_(kit), on_toggle_(std::move(on_toggle)) {
    add_button(room, "menubutton_pause.png", "pause_button");
}

void PauseControl::add_button(Group& parent, const std::string& picture, const std::string& button_name) {
    const Environment& env = kit_.core.env;
    const auto button = parent.add<Button>(blocker, *parent.add_picture(ui_gfx + picture));
    env.ui_scale(*button);
    // In a kitchen shown smaller than the canvas, the button keeps its size and the canvas's corner, beside the room.
    button->set_scale(button->xScale / parent.content_transform().a);
    // Measured after scaling, since the centre depends on the button's final size: one 40 high has
    // its centre 6 + 20 = 26 above the bottom.
    const Point corner{env.ADJUST_IPHONEX(kMargin + button->content_width() / 2),
                       env.H - kMargin - button->content_height() / 2};
    button->place({.at = parent.content_to_local(corner), .name = button_name});
    button->setTapHandler(on_toggle_);
}

void PauseControl::show_paused(bool paused) {
    // Clearing first keeps a second show_paused(true) from stacking another dark screen.
    overlay_.discard();
    if (!paused) return;
    const Environment& env = kit_.core.env;
    overlay_ = add_group();
    overlay_->add_rect(env.size(), {.at = env.centre(), .alpha = 0.8, .fill = colors::black})->block_input();
    overlay_->add_text({.text = kit_.strings.getString("#paused"), .font = game_font, .fontSize = 172},
                       {.x = env.XC, .y = env.H / 3});
    // Added after the blocking rectangle so that it lies above it and can still be tapped.
    add_button(*overlay_, "menubutton_play.png", "resume_button");
}

}  // namespace pellvane::kitchen
