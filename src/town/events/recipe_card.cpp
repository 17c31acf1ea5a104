/*
 * Shows the new recipes on a card above a blocker that covers the screen and takes the input.
 * Card, banner and button share one frame, which is scaled and placed as a whole, while the
 * animations move the parts inside it. The constructor's order matters: the frame is measured once
 * its parts exist, placed by that measure, and only then do the parts leave their resting places
 * to come in. Tap and back key both end in dismiss(), which decides whether the card may close.
 */
#include "town/events/recipe_card.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/texts.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::town {
namespace {

constexpr Size kFrame{768, 400};
constexpr Size kFace{743, 380};
constexpr double kCornerRadius = 30;
constexpr Color kFrameRed{0.518, 0.027, 0.043};
constexpr Color kFaceOrange{1, 0.792, 0.376};
constexpr double kNameSize = 30;
constexpr double kColumnWidth = 160;
constexpr double kColumnPitch = 200;
constexpr double kPictureY = -85;
constexpr double kDescriptionTop = 50;
constexpr double kDimming = 0.4;
constexpr Ms kUnskippableTime = 1500ms;
/// Where the banner drops in from, on the canvas.
constexpr double kBannerStart = -500;
/// The frame keeps this far off the HUD and above the bottom edge.
constexpr double kHudGap = 8;
constexpr double kBottomMargin = 10;

}  // namespace

RecipeCard::RecipeCard(Group& parent, Kit& kit, RecipeCardOptions options)
    : Group(parent), kit_(kit), options_(std::move(options)) {
    const Environment& env = kit.core.env;
    name = "recipe-card";
    blocker_ = add_rect(env.size(), {.at = env.centre(), .alpha = 0, .fill = colors::black});
    blocker_->isHitTestable = true;
    blocker_->block_input();
    blocker_->on_touch(on_release([this] { dismiss(); }));
    kit.core.back_key.register_hwback_function(*this, [this] { dismiss(); });
    frame_ = add_group();
    build_card();
    build_banner();
    // It has no action: a tap on it reaches the blocker.
    button_ = kit.widgets.button(*frame_, orange_bar({.y = kFrame.height / 2,
                                                      .name = "recipe-continue",
                                                      .text = kit.strings.getString("#continue"),
                                                      .fontSize = 55}));
    // Measured before enter() displaces the parts. leave_room_below() uses this stored size, so it
    // can be called again while they are moving.
    reach_ = frame_->local_bounds();
    leave_room_below(0);
    enter();
}

Bounds RecipeCard::resting_bounds() const {
    return frame_->resting_content_bounds();
}

void RecipeCard::leave_room_below(double band) {
    const Environment& env = kit_.core.env;
    const double bottom = env.H - band - kBottomMargin;
    // Under the whole HUD, or smaller between the counters at its sides, whichever lets it stand larger.
    const FrameFit fit = std::max(fit_in_column(env.XC, bottom), fit_in_column(between_counters(), bottom),
                                  [](const FrameFit& a, const FrameFit& b) { return a.scale < b.scale; });
    // The frame is centred unless that breaks a limit. Say H is 640, YC 320, fit.top 68 and reach_
    // runs from -240 to 240. With no band, bottom is 630 and the scale 1, so y may lie between 308
    // and 390 and stays 320. A band of 150 makes bottom 480 and the scale 412 / 480, about 0.86;
    // both limits become 274, and the frame moves up to there.
    const double lowest = bottom - reach_.yMax * fit.scale;
    const double highest = fit.top - reach_.yMin * fit.scale;
    frame_->place({.x = env.XC, .y = std::max(highest, std::min(env.YC, lowest)), .scale = fit.scale});
}

RecipeCard::FrameFit RecipeCard::fit_in_column(double half_width, double bottom) const {
    const double centre = kit_.core.env.XC;
    double top = 0;
    for (const Bounds& face : options_.hud) {
        // Only HUD elements that overlap the column push the top down; one that merely touches its
        // edge does not.
        if (face.xMin < centre + half_width && face.xMax > centre - half_width) top = std::max(top, face.yMax);
    }
    top += kHudGap;
    // The scale never exceeds 1: spare room leaves the frame at its natural size.
    const double scale = std::min({1.0, (bottom - top) / reach_.height(), 2 * half_width / reach_.width()});
    return {scale, top};
}

double RecipeCard::between_counters() const {
    const double centre = kit_.core.env.XC;
    // With the middle at 480, a counter ending at 150 leaves 322 on the left and one starting at
    // 780 leaves 292 on the right. The smaller, 292, holds for both sides because the frame stays
    // centred. An element across the middle is passed over here, but fit_in_column() puts the
    // frame below it.
    double half_width = centre;
    for (const Bounds& face : options_.hud) {
        if (face.xMax < centre) half_width = std::min(half_width, centre - face.xMax - kHudGap);
        if (face.xMin > centre) half_width = std::min(half_width, face.xMin - centre - kHudGap);
    }
    return half_width;
}

void RecipeCard::build_card() {
    card_ = frame_->add_group();
    card_->add_rounded_rect(kFrame, kCornerRadius, {.fill = kFrameRed});
    card_->add_rounded_rect(kFace, kCornerRadius, {.fill = kFaceOrange});
    // Spreads the columns evenly about the middle: two stand at -100 and 100, three at -200, 0 and
    // 200. The exchange hands over the current x and steps to the next.
    double at_x = -kColumnPitch * static_cast<double>(options_.recipes.size() - 1) / 2;
    for (const std::string& id : options_.recipes) add_column(id, std::exchange(at_x, at_x + kColumnPitch));
}

void RecipeCard::add_column(const std::string& recipe_id, double at_x) {
    const ItemDefinition& recipe = catalogue().at(recipe_id);
    const auto column = card_->add_group({.x = at_x});
    const auto picture = column->add_picture(recipe.img, {.y = kPictureY, .scale = 0.9});
    picture->set_size(recipe.imgSize);
    const auto label = [&](const std::string& id, double size, double wrap) {
        return TextOptions{kit_.strings.getString(id), game_font, size, wrap, 0, Align::center};
    };
    // A name of one long word, as some languages make them, shrinks to the column rather than break in two.
    const bool one_word = kit_.strings.getString(recipe.name).find(' ') == std::string::npos;
    const auto name = create_shadowed_text(*column, label(recipe.name, kNameSize, one_word ? 0 : kColumnWidth),
                                           {.y = kPictureY + picture->content_height() / 2, .anchorY = 0});
    // A single word 240 wide at size 30 comes down to 30 * 160 / 240 = 20.
    if (one_word && name->width() > kColumnWidth) name->size(kNameSize * kColumnWidth / name->width());
    const auto description = column->add_text(label("#recipedesc-" + recipe_id, 26, 180),
                                              {.y = kDescriptionTop, .anchorY = 0, .fill = colors::black});
    // Shrinks the text by 2 at a time until it is at most 95 high. The size guard ends the loop
    // for text that never fits: from 26 it can go no lower than 4.
    while (description->height() > kFace.height / 4 && description->font_size() > 5) {
        description->set_font_size(description->font_size() - 2);
    }
}

void RecipeCard::build_banner() {
    banner_ = frame_->add_group({.y = -kFrame.height / 2, .name = "recipe-banner"});
    banner_->add_picture(town_gfx + "pvln_banner.png");
    create_fitted_text(
        *banner_, {.text = kit_.strings.getString("#new-recipes"), .font = game_font, .fontSize = 56, .width = 600},
        {.y = -10, .fill = colors::black});
}

void RecipeCard::enter() {
    kit_.sound.new_recipe();
    // The resting position is read as the target before the next line puts the card below the
    // screen. In the other order the card would come to rest down there. The banner below follows
    // the same pattern.
    card_->tween({.y = card_->y, .scale = 1, .time = 500ms, .easing = ease::out_back});
    card_->place({.y = below_screen() + kFrame.height / 2, .scale = 0.3});
    banner_->tween({.y = banner_->y, .time = 750ms, .delay = 300ms, .easing = ease::out_back});
    // Turns a height on the canvas into the frame's units. With the frame at y 320, -500 becomes
    // -820 at scale 1 and -1640 at scale 0.5.
    banner_->y = (kBannerStart - frame_->y) / frame_->yScale;
    blocker_->tween({.alpha = kDimming, .time = 500ms});
    button_->alpha = 0;
    button_->tween({.alpha = 1, .time = 300ms, .delay = 750ms});
    after(kUnskippableTime, [this] { closable_ = true; });
}

double RecipeCard::below_screen() const {
    return (kit_.core.env.H - frame_->y) / frame_->yScale;
}

void RecipeCard::dismiss() {
    // may_close is asked only once the opening time is over. If it refuses, nothing changes and
    // the next tap asks again.
    if (!closable_ || !options_.may_close()) return;
    // Further taps during the exit now do nothing, so on_closed is not called twice.
    closable_ = false;
    kit_.sound.play("new-recipe-8bit-2");
    for (const Ref<Group>& part : {banner_, card_}) {
        part->tween({.y = kit_.core.env.H / frame_->yScale, .delta = true, .time = 1000ms, .easing = ease::in_back});
    }
    button_->tween({.alpha = 0, .time = 300ms});
    // This fade outlasts the 1000 ms fall of card and banner, so they are gone from view before
    // everything is removed.
    blocker_->tween({.alpha = 0, .time = 1250ms, .on_complete = [this] {
                         remove();
                         options_.on_closed();
                     }});
}

}  // namespace pellvane::town
