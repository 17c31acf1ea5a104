/*
 * Plays the arrival as a chain in which each stage starts the next. The constructor gathers the
 * statistics and sends the truck across one of the confetti's lanes; the end of that drive adds
 * the buttons. The first press of the advance button then brings up the panel with the
 * congratulation, and the second swaps that text for the statistics grid. Later stages read
 * `saved_stats_` and not the game, which may be gone by then.
 */
#include "worldmap/victory/celebration.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/text/text.hpp"
#include "kit/controls/corner.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "progress/result_buttons.hpp"
#include "road/stage/services.hpp"
#include "road/truck/truck.hpp"
#include "worldmap/victory/confetti.hpp"
#include "worldmap/victory/welcoming_party.hpp"

namespace pellvane {
namespace {

constexpr int kTruckLane = 4;
constexpr double kParkedLeftOfCentre = 30;
constexpr Ms kRollInTime = 3400ms;

constexpr Ms kPanelFade = 500ms;
constexpr double kTallCanvas = 725;
constexpr double kTallCanvasLift = 45;
constexpr double kButtonClearance = 8;

constexpr double kTextAboveBottom = 146;
constexpr Size kTextRoom{940, 256};
constexpr double kTextSize = 40;
constexpr double kSmallestText = 5;

}  // namespace

Celebration::Celebration(Group& parent, StageServices& services)
    : Group(parent), services_(services), saved_stats_(gather_stats(services, GameEnding::victory)) {
    panel_ = add<StatsPanel>(services, StatsPanel::Kind::winnipeg, saved_stats_);
    // The panel exists from the start but stays invisible until `show_victory_text` fades it in.
    panel_->alpha = 0;
    add<WelcomingParty>(services.kit);
    roll_in(*add<Confetti>(services));
}

void Celebration::roll_in(const Confetti& square) {
    // The truck is a child of lane 4, so confetti in lane 5 falls in front of it and that of lanes
    // 1 to 3 behind.
    Truck& truck = *add_current_truck(services_, square.lane(kTruckLane), true);
    truck.init_stats();
    const double length = truck.width();
    truck.set_position({-length, square.lane_y(kTruckLane)});
    truck.drive(1);
    // The wheels get the same time and easing as the tween below, so that they slow down together
    // with the truck.
    truck.wheels.change_wheel_speed({.time = kRollInTime, .easing = ease::out_expo});
    const auto park = [this, &truck] {
        truck.skid.stop();
        truck.stop();
        // The buttons appear only here, so nothing can be advanced while the truck is still
        // rolling.
        add_buttons();
    };
    // With `XC` at 568 and a truck 200 wide, it stops at 568 - 100 - 30 = 438.
    truck.tween({.x = services_.core.env.XC - length / 2 - kParkedLeftOfCentre,
                 .time = kRollInTime,
                 .easing = ease::out_expo,
                 .on_complete = park});
}

void Celebration::add_buttons() {
    const Widgets& widgets = services_.kit.widgets;
    back_button_ = widgets.back(*this, scene_id::title);
    back_button_->isVisible = false;
    place_in_corner(*back_button_, services_.core.env, BottomCorner::left);
    advance_button_ = widgets.button(
        *this, {.name = "advance", .gfx = ui_gfx + "menubutton_play.png", .click = [this] { advance(); }});
    place_in_corner(*advance_button_, services_.core.env, BottomCorner::right);
}

void Celebration::advance() {
    // `victory_text_` doubles as the state: it is empty at the first press and set from then on.
    // The second press hides the button, which ends the sequence.
    if (!victory_text_) return show_victory_text();
    victory_text_->isVisible = false;
    panel_->grid_view->isVisible = true;
    advance_button_->isVisible = false;
}

void Celebration::show_victory_text() {
    // The capture comes first, while the panel is still at alpha 0 and the result buttons do not
    // exist.
    services_.progress.sharing.capture_result({advance_button_});
    panel_->to_front();
    panel_->grid_view->isVisible = false;
    panel_->tween({.alpha = 1, .time = kPanelFade});
    if (services_.core.env.H > kTallCanvas) panel_->y -= kTallCanvasLift;
    add_victory_text();
    // The result buttons have to be made before the panel is fitted, since the room they leave
    // decides its width.
    fit_panel(add_result_buttons());
    back_button_->isVisible = true;
    // Both buttons were made before the result buttons and the panel was raised above them, so
    // they are brought forward again.
    back_button_->to_front();
    advance_button_->to_front();
}

void Celebration::fit_panel(const ResultButtons& buttons) {
    // Wide phones are lower than the panel, which then reaches up beside the share button.
    const double reach = buttons.clear_reach(kButtonClearance);
    // The tightest limit wins, and 1.0 keeps the panel from growing. On a canvas 640 high, a panel
    // 800 high and 1000 wide with a reach of 450 gets the smaller of 0.8 and 0.9, so 0.8.
    panel_->set_scale(std::min({1.0, services_.core.env.H / panel_->height(), 2 * reach / panel_->width()}));
}

const ResultButtons& Celebration::add_result_buttons() {
    const auto boast = [this] {
        return services_.kit.strings.getStringWithArguments("#twitter-win", saved_stats_.totals.score);
    };
    return *add<ResultButtons>(
        services_.progress,
        ResultButtonOptions{.card = stats_card_builder(services_, saved_stats_), .share_message = boast});
}

void Celebration::add_victory_text() {
    victory_text_ =
        panel_->add_text({.text = services_.kit.strings.getRandomString("#victory-text"),
                          .font = game_font,
                          .fontSize = kTextSize,
                          .width = kTextRoom.width,
                          .align = Align::center},
                         {.y = panel_->height() / 2 - kTextAboveBottom, .fill = colors::black, .name = "victory-text"});
    // The width is fixed, so a long text wraps and grows in height. The font shrinks by 2 at a
    // time until the text fits, and the lower limit ends the loop even if it never does.
    while (victory_text_->height() > kTextRoom.height && victory_text_->font_size() > kSmallestText) {
        victory_text_->set_font_size(victory_text_->font_size() - 2);
    }
}

}  // namespace pellvane
