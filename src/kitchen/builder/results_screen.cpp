#include "kitchen/builder/results_screen.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/slices.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kShutterWidth = 1136;
constexpr double kShutterHeight = 768;
/// The shutter's side rails and its sill, which the drifting tiles keep off.
constexpr double kRailWidth = 22;
constexpr double kSillHeight = 28;
constexpr Point kTilePitch{136, 100};
constexpr Ms kDriftPerTile = 2250ms;
constexpr Color kGold = Color::bytes(255, 204, 51);
constexpr Color kTotalGreen = Color::bytes(96, 240, 72);
constexpr double kHeaderY = 55;
/// A header with accents on its capitals comes down to keep them on the screen.
constexpr double kHeaderHeadroom = 2;
constexpr double kRowPitch = 54;  // The label font's descenders reach into the next row at less.
constexpr double kHalfRowWidth = 430;
constexpr double kLabelGap = 20;
constexpr double kValueScale = 0.8;  // The order font has tall figures, which would touch.
constexpr double kCardWidth = 788;
constexpr double kCardRise = 150;
constexpr double kCardGap = 6;  // Between the figures and the review card.
constexpr double kPortraitHeight = 124;
constexpr double kCardMargin = 10;  // From a narrow canvas's sides, which a 5:4 screen's is for the whole card.

Face review_face(const Outcome& reviewer) {
    if (reviewer.mood == Mood::happy) return reviewer.character->review_face;
    return reviewer.mood == Mood::angry ? Face::angry : Face::neutral;
}

Color review_color(Mood mood) {
    if (mood == Mood::happy) return Color::bytes(24, 140, 40);
    return mood == Mood::angry ? Color::bytes(210, 24, 24) : Color::bytes(32, 80, 200);
}

}  // namespace

ResultsScreen::ResultsScreen(Group& parent, Kit& kit, const KitchenSummary& summary, Reviews& reviews, Callback on_done)
    : Group(parent), kit_(kit), on_done_(std::move(on_done)) {
    const Environment& env = kit.core.env;
    name = "kitchen_results";
    shutter_ = add_group({.x = env.XC, .y = -kShutterHeight / 2});
    shutter_->add_picture(taco_building_gfx + "shutter_no_logo.png");
    add_drifting_tiles();
    add_header();
    add_figures(summary);
    shutter_->tween({.y = env.YC, .time = 150ms, .on_complete = [this] { kit_.sound.play("close-door"); }});

    const Outcome reviewer = choose_reviewer(summary, kit.core.rnd);
    add_review_card(reviewer, reviews.get_random_review(reviewer.mood));
    add_progress_arrow();
    on_touch([this](const TouchEvent& event) { return touched(event); });
    kit.core.back_key.register_hwback_function(*this, [this] { finish(); });
}

/// The grid is a tile larger than the shutter and jumps back by a tile, which looks like an endless drift. It drifts
/// over the slats between the rails, which a wide phone's screen shows at its sides.
void ResultsScreen::add_drifting_tiles() {
    const Size area{std::min(kit_.core.env.W, kShutterWidth - 2 * kRailWidth), kShutterHeight - kSillHeight};
    const auto tiles = shutter_->add_container(area, {.y = -kSillHeight / 2})->add_group({.alpha = 0.4});
    for (double top = -area.height / 2 - kTilePitch.y; top < area.height / 2; top += kTilePitch.y) {
        for (double left = -area.width / 2 - kTilePitch.x; left < area.width / 2; left += kTilePitch.x) {
            tiles->add_picture(taco_building_gfx + "pvln_tortilla_wall_image.png",
                               {.x = left, .y = top, .anchorX = 0, .anchorY = 0});
        }
    }
    tiles->tween({.x = kTilePitch.x, .y = kTilePitch.y, .time = kDriftPerTile, .iterations = kForever});
}

void ResultsScreen::add_header() {
    const double top = kHeaderY - kit_.core.env.YC;
    const TextOptions header{.text = kit_.strings.getString("#summary_header"), .font = game_font, .fontSize = 100};
    const auto shadow = shutter_->add_text(header, {.y = top + 7, .fill = colors::black});
    const auto front = shutter_->add_text(header, {.y = top, .fill = kGold});
    const std::vector<Bounds> lines = front->ink();
    const double letters_top = lines.empty() ? front->local_bounds().yMin : lines.front().yMin;
    const double lower_by = std::max(0.0, kHeaderHeadroom - (kHeaderY + letters_top));
    for (const auto& text : {shadow, front}) text->y += lower_by;
}

void ResultsScreen::add_figures(const KitchenSummary& summary) {
    const Environment& env = kit_.core.env;
    const Strings& strings = kit_.strings;
    const double block_gap = (env.H > 700 ? 100 : 75) - kRowPitch;
    // The figures' group begins at the top of their first row, so that when they shrink they keep their distance from
    // the header.
    const double top = kHeaderY + block_gap + 10 + kRowPitch / 2;
    figures_ = shutter_->add_group({.y = top - env.YC, .visible = false});
    next_row_y_ = kRowPitch / 2;
    add_row(strings.getString("#sales") + ":", money_text(strings, summary.cashFromTacos));
    add_row(strings.getString("#tips") + ":", money_text(strings, summary.cashFromTips));
    add_row(strings.getString("#total") + ":", money_text(strings, summary.cashEarned()), kTotalGreen);
    next_row_y_ += block_gap;
    add_row(strings.getString("#happycustomers_summary_label"), std::to_string(summary.customersServedCount()));
    add_row(strings.getString("#lostcustomers_summary_label"), std::to_string(summary.customersAngryCount()));
    next_row_y_ += block_gap;
    add_row(strings.getString("#performance") + ":", std::to_string(summary.performance()) + "%");
    // A low phone canvas has no room for it all above the review card.
    const double room = env.H - kCardRise - kCardGap - top;
    figures_->set_scale(std::min(1.0, room / figures_->local_bounds().yMax));
    after(500ms, [this] { figures_->isVisible = true; });
}

void ResultsScreen::add_row(const std::string& label, const std::string& value, Color color) {
    const bool alternate = kit_.strings.using_alternate_font();
    const auto left = create_shadowed_text(*figures_, {.text = label, .font = game_font, .fontSize = 60},
                                           {.x = -kHalfRowWidth, .y = next_row_y_, .anchorX = 0, .fill = color});
    const auto right = create_shadowed_text(
        *figures_, {.text = value, .font = kit_.core.env.order_font, .fontSize = alternate ? 50.0 : 75.0},
        {.x = kHalfRowWidth, .y = next_row_y_ + 4, .anchorX = 1, .scale = alternate ? 1 : kValueScale, .fill = color});
    left->xScale = std::min(1.0, (2 * kHalfRowWidth - right->content_width() - kLabelGap) / left->width());
    next_row_y_ += kRowPitch;
}

/// The card's origin is the middle of its top edge.
void ResultsScreen::add_review_card(const Outcome& reviewer, const std::string& review) {
    const Environment& env = kit_.core.env;
    const auto card = review_card_ = add_group({.x = env.XC, .y = env.H, .name = "review_card"});
    const std::string stem = town_gfx + "statistics_background_";
    const auto paper =
        create_three_slice(*card, {stem + "left.png", stem + "center.png", stem + "right.png"}, kCardWidth);
    paper->y = paper->height() / 2;

    const auto portrait = card->add_picture(reviewer.character->portrait(review_face(reviewer)),
                                            {.x = kCardWidth / 2, .y = kCardRise, .anchorX = 1, .anchorY = 1});
    portrait->set_scale(kPortraitHeight / portrait->height());
    card->add_text({.text = kit_.strings.getString("#tacoadvisor"), .font = game_font, .fontSize = 30},
                   {.x = -kCardWidth / 2, .y = 14, .anchorX = 0, .anchorY = 0, .fill = review_color(reviewer.mood)});
    const double room = kCardWidth - portrait->content_width() - 10;
    create_fitted_text(
        *card,
        {.text = review, .font = env.order_font, .fontSize = 40, .width = room, .height = 100, .align = Align::center},
        {.x = -kCardWidth / 2, .y = 98, .anchorX = 0, .fill = colors::black});
    card->set_scale(std::min(1.0, (env.W - 2 * kCardMargin) / card->content_width()));
    card->tween({.y = env.H - kCardRise, .time = 250ms, .delay = 1000ms, .easing = ease::in_out_sine});
}

void ResultsScreen::add_progress_arrow() {
    const auto arrow = add_picture(ui_gfx + file_back_button, {.x = kit_.core.env.XC, .xScale = -1, .alpha = 0});
    arrow->y = kit_.core.env.H - 2 * arrow->height();
    arrow->tween({.alpha = 1, .time = 1000ms, .delay = 10s});
}

void ResultsScreen::updateResults(int step) {
    if (step < 1) return;
    figures_->isVisible = true;
    review_card_->cancel_tweens();
    review_card_->y = kit_.core.env.H - kCardRise;
}

/// Letting go of a drag that the shutter came down on must not skip the results.
bool ResultsScreen::touched(const TouchEvent& event) {
    if (event.began()) pressed_ = true;
    if (event.ended() && pressed_) finish();
    return true;
}

void ResultsScreen::finish() {
    if (const Callback done = std::exchange(on_done_, nullptr)) done();
}

}  // namespace pellvane::kitchen
