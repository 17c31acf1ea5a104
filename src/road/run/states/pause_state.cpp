/*
 * Covers the view with a shade and a play button and freezes the road beneath. The button and the
 * back key both ask the controls to unpause, and the exit then undoes what the entry did.
 */
#include "road/run/states/pause_state.hpp"

#include "core/core.hpp"
#include "kit/controls/corner.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

constexpr Size kShadeSize{1420, 1420};
constexpr Color kShade = Color::grey(0, 0.8);
constexpr double kTitleFontSize = 172;

}  // namespace

void PauseState::on_transition_to(const StateChange&) {
    show_overlay();
    // Read before freezing, because afterwards the stage would count as paused in either case and
    // the exit would thaw a road that something else had frozen.
    froze_road_ = !run_.stage->paused();
    if (froze_road_) run_.driving.freeze_road();
    run_.core.back_key.register_hwback_function(*overlay_, [this] { run_.controls.do_unpause(); });
}

void PauseState::on_transition_away(const StateChange&) {
    if (froze_road_) run_.driving.thaw_road();
    overlay_ = nullptr;
}

void PauseState::show_overlay() {
    const Environment& env = run_.core.env;
    overlay_ = run_.view->add_group();
    // The shade keeps touches from the road. The button is added after it and so lies above it.
    overlay_->add_rect(kShadeSize, {.at = env.centre(), .fill = kShade})->block_input();
    const auto play = run_.kit.widgets.button(
        *overlay_,
        {.name = "play", .gfx = ui_gfx + "menubutton_play.png", .click = [this] { run_.controls.do_unpause(); }});
    place_in_corner(*play, env);
    overlay_->add_text({.text = run_.kit.strings.getString("#paused"), .font = game_font, .fontSize = kTitleFontSize},
                       {.x = env.XC, .y = env.H / 3, .fill = Color::grey(0.9)});
}

}  // namespace pellvane
