/*
 * Lays out the choices for a new game from the top down, each part measured before the next is
 * placed. The trays push the logo away, the back button bounds the truck arrows, the arrows bound
 * the difficulty buttons, and the lower edge of those bounds the switches. Truck and switch
 * changes take effect at once, while a difficulty or a cancel ends the sheet. Both endings go
 * through close, which undoes what the sheet changed outside itself.
 */
#include "frontend/title/new_game_sheet.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "frontend/menu_controls.hpp"
#include "frontend/title/unlock_trays.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kBelowBaseline = 29;
constexpr double kGap = 10;
constexpr double kDifficultyFontSize = 45;

constexpr double kSwitchScale = 0.75;  ///< To fit between the buttons and the edge of the screen.
constexpr double kSwitchGap = 20;
/// Kept above and below the row of switches where the room under the buttons is too low for it at full size.
constexpr double kSwitchesMargin = 6;
/// A row of switches that would begin left of the one, over the cancel button, begins at the other.
constexpr double kSwitchesLeftmost = 90;
constexpr double kSwitchesFallback = 100;

constexpr double kHintAngle = 30;
/// Kept between the help bubble and the edges of the screen.
constexpr double kHelpMargin = 15;

}  // namespace

NewGameSheet::NewGameSheet(Group& parent, Kit& kit, TitleRoad& road, TruckChoice& trucks, Logo& logo,
                           NewGameSheetOptions options)
    : Group(parent), kit_(kit), trucks_(trucks), logo_(logo), options_(std::move(options)) {
    const double button_y = road.baseline(kTruckLane) + kBelowBaseline;
    add_trays(road.baseline(kTruckLane - 1) + kBelowBaseline);
    const auto back = add_corner_button(kit, *this, {.name = "back", .click = [this] { cancel(); }});
    // The back button must exist by now, since the arrows are lifted clear of its bounds. Without
    // other trucks there are no arrows, and the difficulty row may then begin as far left as kGap.
    const double arrows_end = trucks.has_alternatives() ? add_truck_arrows(button_y, back->content_bounds()) : 0;
    add_switches(add_difficulty_buttons(button_y, arrows_end + kGap));
    kit.core.back_key.register_hwback_function(*this, [this] { cancel(); });
}

// With no trays to show, the empty group is removed, the logo keeps its place and the help is not
// shown.
void NewGameSheet::add_trays(double y_of_lowest) {
    const auto trays = add<UnlockTrays>(kit_, trucks_, y_of_lowest);
    if (trays->empty()) return trays->remove();
    logo_.keep_clear_of(trays->content_bounds());
    show_help();
}

void NewGameSheet::show_help() {
    const Environment& env = kit_.core.env;
    const auto bubble =
        kit_.ui.dialog(*add_group({.name = "newgame-help"}),
                       {.speechText = kit_.strings.getString(env.ON_MOBILE ? "#newgame-help-mobile" : "#newgame-help"),
                        .position = {0.4 * env.XC, 0.3 * env.YC},
                        .width = 400,
                        .height = 200,
                        .fontSize = 35,
                        .notail = true,
                        .dismissible = true,
                        .eat_clicks = true,
                        .customReadTime = 10s});
    // A canvas narrower than 16:9 leaves less room left of its middle than the bubble is wide, and a wide phone's less
    // above it than the bubble is high.
    bubble->x = std::max(bubble->x, kHelpMargin + bubble->bubbleback->width() / 2);
    // The position is the bubble's middle, so half its measured height is added to the margin: a
    // back 200 high is held at y 115 or lower on the screen.
    bubble->y = std::max(bubble->y, kHelpMargin + bubble->bubbleback->height() / 2);
}

// The arrows stand either side of the default truck's middle, whichever truck is showing, so they
// stay put while the player steps through the trucks. An arrow 80 wide has its middle 90 from the
// truck's.
double NewGameSheet::add_truck_arrows(double at_y, const Bounds& corner) {
    const double truck_centre = kTruckX + trucks_.default_truck().chassis_width() / 2;
    const auto add_arrow = [&](const std::string& side, int step) {
        const auto arrow = add_picture(ui_gfx + "menubutton_arrow_" + side + ".png", {.name = "truck-" + side});
        arrow->set_position({truck_centre + step * (kGap + arrow->width()), at_y});
        arrow->on_touch(on_release([this, step] { change_truck(step); }));
        return arrow;
    };
    const auto left = add_arrow("left", -1);
    const auto right = add_arrow("right", 1);
    // Only the left arrow can set off the lift, but both take it, which keeps them level. If its
    // lower edge is at 700 and the corner button begins at 660, both rise 50 and leave a gap of
    // 10.
    if (const Bounds box = left->content_bounds(); box.xMin < corner.xMax && box.yMax + kGap > corner.yMin) {
        const double lift = box.yMax + kGap - corner.yMin;
        for (const auto& arrow : {left, right}) arrow->y -= lift;
    }
    // The exchange marks the hint as seen while reading whether it was, so it is made only while
    // the flag is still false.
    if (!std::exchange(kit_.core.player_data.new_truck_tutorial, true)) {
        hint_arrow_ = create_tutorial_arrow(*this, *right, {.rotation = kHintAngle, .offset = {10, -20}});
    }
    return right->content_bounds().xMax;
}

void NewGameSheet::change_truck(int step) {
    kit_.sound.play("click");
    trucks_.change_truck(step);
    kit_.sound.play("new-recipe-8bit-2");
    hint_arrow_.discard();
}

// The normal button stays at the row's origin and the others are set off from it by measured
// widths, because translated labels differ in length. With normal 200 wide and easy 160, easy
// stands at -190.
double NewGameSheet::add_difficulty_buttons(double at_y, double leftmost) {
    const auto row = add_group({.x = kit_.core.env.XC, .y = at_y});
    const auto add_button = [&](Difficulty difficulty, BarColor color) {
        return add_menu_button(
            kit_, *row, color, "#" + std::string(name_of(difficulty)), [this, difficulty] { start(difficulty); },
            kDifficultyFontSize);
    };
    const auto easy = add_button(Difficulty::easy, BarColor::green);
    const auto normal = add_button(Difficulty::normal, BarColor::orange);
    const auto hard = add_button(Difficulty::hard, BarColor::red);
    easy->x -= (normal->width() + easy->width()) / 2 + kGap;
    hard->x += (normal->width() + hard->width()) / 2 + kGap;
    // Shifts the row to the right only: with `leftmost` at 300, a row beginning at 250 moves 50,
    // and one beginning at 320 stays.
    row->x += std::max(0.0, leftmost - row->content_bounds().xMin);
    return row->content_bounds().yMax;
}

void NewGameSheet::add_switches(double top) {
    const auto row = add_group();
    add_switch(*row, "#enable-tutorials", kit_.core.settings.ftue_on);
    add_switch(*row, "#enable-story", kit_.core.settings.story_on);
    const Environment& env = kit_.core.env;
    const double room = env.H - top;
    // Scaling comes before the width is read below, so that the row is centred at the size it is
    // drawn. A row 80 high with 60 of room is scaled to 0.6, which leaves 6 above and 6 below.
    if (row->content_height() > room) row->set_scale((room - 2 * kSwitchesMargin) / row->content_height());
    const double left = env.XC - row->content_width() / 2;
    row->set_position({left < kSwitchesLeftmost ? kSwitchesFallback : left, (top + env.H) / 2});
}

// The tick box writes straight into the setting it was given, so cancelling the sheet does not
// take a change back. The reference is held for later ticks and must outlive the box.
void NewGameSheet::add_switch(Group& row, const std::string& text_id, bool& setting) {
    // Measured before the box joins the row: the first switch begins at 0, the next one kSwitchGap
    // past what is already there.
    const double left = row.children().empty() ? 0 : row.width() + kSwitchGap;
    const auto set = [this, &setting](bool on) {
        setting = on;
        kit_.sound.play("click");
    };
    const auto box = row.add<Checkbox>(tick_box({.name = text_id.substr(1), .state = setting, .on_update = set}));
    box->set_scale(kSwitchScale);
    box->x = left + box->content_width() / 2;
    add_label(row, kit_.strings.getString(text_id), {left + box->content_width() + kGap, 0});
}

void NewGameSheet::start(Difficulty difficulty) {
    close();
    options_.on_start(difficulty);
}

void NewGameSheet::cancel() {
    close();
    options_.on_cancel();
}

// Gives the back key up and sends the logo home, since the constructor registered cancel for the
// one and the trays may have moved the other.
void NewGameSheet::close() {
    kit_.core.messages.send_message<msg::KillBubbles>();
    kit_.sound.play("click");
    kit_.core.back_key.remove_hwback_function();
    logo_.go_home();
    remove();
}

}  // namespace pellvane::frontend
