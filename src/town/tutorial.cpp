#include "town/tutorial.hpp"

#include <algorithm>
#include <array>

#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/clear_place.hpp"
#include "kit/messages/speech_bubble.hpp"
#include "town/layout.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr int kStepCount = 8;
constexpr double kBubbleY = 150;
constexpr double kBubbleWidth = 300;
/// The new-recipes step is a strip under the recipe card, which makes room for it, between the corner buttons.
constexpr double kStripWidth = 860;
constexpr double kStripMargin = 10;
constexpr Point kArrowOffset{0, -40};
// What the arrows point at in the street, from the middle of the canvas's bottom edge, for a tall canvas, whose street
// lies lower than on the canvas it was drawn for. On a low one the arrows keep their height below the step's bubble.
constexpr Point kAtTheTruck{-100, -240};
constexpr Point kAtTheShop{300, -300};
constexpr Point kAtThePump{420, -220};
constexpr double kTruckArrowBelowMiddle = 80;
constexpr double kShopArrowY = 340;
constexpr double kPumpArrowBelowMiddle = 100;

Point no_higher_than(Point at, double y) {
    return {at.x, std::max(at.y, y)};
}

}  // namespace

Tutorial::Tutorial(Visit& visit) : visit_(visit), scope_(visit.engine) {
    Inventory& inv = visit.core.inv;
    if (!inv.is_ftue_enabled()) return;
    progress_ = inv.ensure<TownFtue>();
    progress_->index = std::max(1, progress_->index);
    active_ = !progress_->completed && progress_->index <= kStepCount;
}

// The steps.

/// No step is shown that the player could not carry out, for it would bar the road.
bool Tutorial::suits_the_town() const {
    const bool has_shop = visit_.storefront->kind == StoreKind::shop;
    switch (step()) {
        case Step::serve: return !visit_.townsfolk.empty();
        case Step::new_recipes: return visit_.arrival.recipe_card() != nullptr;
        case Step::shop: return has_shop;
        case Step::earn: return has_shop && (already_done() || !visit_.townsfolk.empty());
        case Step::refuel: return has_shop && (already_done() || visit_.pump.affordable());
        default: return true;
    }
}

bool Tutorial::already_done() const {
    return (step() == Step::earn && visit_.pump.affordable()) || (step() == Step::refuel && visit_.pump.tank_full());
}

std::vector<Control> Tutorial::wanted() const {
    switch (step()) {
        case Step::serve:
        case Step::earn: return {Control::truck};
        case Step::drive_on: return {Control::to_road};
        case Step::new_recipes: return {Control::recipe_continue};
        case Step::book: return {Control::book};
        case Step::shop: return {Control::shop};
        case Step::refuel: return {Control::gas, Control::gas_yes, Control::gas_no};
        default: return {};
    }
}

bool Tutorial::lets_through(Control control) const {
    if (step() == Step::farewell || control == Control::recipe_continue) return true;
    return control == Control::shop && (step() == Step::earn || step() == Step::refuel);
}

std::optional<Tutorial::Arrow> Tutorial::arrow() const {
    const Environment& env = visit_.core.env;
    switch (step()) {
        case Step::serve:
        case Step::earn: return Arrow{no_higher_than(street_point(env, kAtTheTruck), env.YC + kTruckArrowBelowMiddle)};
        case Step::drive_on:
            return env.has_mouse() ? Arrow{{env.W - 45, env.H - 5}, -45} : Arrow{{env.W - 45, env.H - 45}};
        case Step::book: return Arrow{env.has_mouse() ? Point{75, env.H - 25} : Point{132, env.H - 45}};
        case Step::shop: return Arrow{no_higher_than(on_the_store(kAtTheShop), kShopArrowY)};
        case Step::refuel: return Arrow{no_higher_than(on_the_store(kAtThePump), env.YC + kPumpArrowBelowMiddle)};
        default: return std::nullopt;
    }
}

Point Tutorial::on_the_store(Point from_bottom) const {
    return visit_.storefront->placed(street_point(visit_.core.env, from_bottom));
}

void Tutorial::set_up() {
    // The step first shows on the way back from the first kitchen, and only then hands them out: not again after a
    // visit to the garage or a run of the credits.
    if (step() == Step::drive_on && visit_.params.fromTruck) visit_.world.give_second_ingredients();
    if (RecipeCard* card = visit_.arrival.recipe_card(); card && step() != Step::new_recipes) card->to_front();
    if (step() != Step::farewell) return;
    scope_.listen(visit_.engine.input.touch_seen, [this](const TouchEvent& event) {
        if (event.began()) complete_step();
    });
}

void Tutorial::handle(Control control) {
    if (control == Control::gas_no) return begin();
    if (control == Control::gas || step() == Step::earn) return hint_.discard();
    // The other steps end by leaving the street, and the next is shown on the way back.
    const bool stays = step() == Step::new_recipes || step() == Step::book || step() == Step::refuel;
    complete_step();
    if (stays) begin();
}

// The machine.

void Tutorial::begin() {
    while (active_ && suits_the_town() && already_done()) complete_step();
    if (!active_ || !suits_the_town()) return cleanup();
    show_step();
    set_up();
}

bool Tutorial::on_click(Control control) {
    if (!active_) return true;
    if (std::ranges::count(wanted(), control) == 0) return lets_through(control);
    handle(control);
    return true;
}

void Tutorial::show_step() {
    hint_.discard();
    hint_ = visit_.root->add_group({.name = "tutorial"});
    if (const auto pointer = arrow()) {
        create_tutorial_arrow(*hint_, pointer->at, {.rotation = pointer->rotation, .offset = kArrowOffset});
    }
    const bool under_card = step() == Step::new_recipes;
    const char* texts = mobile_or_desktop("#town_tutorial_mobile", "#town_tutorial_desktop");
    const auto bubble =
        visit_.kit.ui.dialog(*hint_, {.speechText = visit_.kit.strings.getindex(texts, progress_->index),
                                      .position = {visit_.core.env.XC, kBubbleY},
                                      .width = under_card ? strip_width() : kBubbleWidth,
                                      .fontSize = 30,
                                      .notail = true,
                                      .persistent = true,
                                      .check_before_killing = [] { return false; }});
    if (under_card) put_under_card(*bubble);
}

double Tutorial::strip_width() const {
    const double corners = visit_.controls.left_corner_reach() + bubble_clearance;
    return std::min(kStripWidth, visit_.core.env.W - 2 * corners - BubbleBody::padding);
}

// Clear of the card, and of the heads-up display, which it leaves above itself.
void Tutorial::put_under_card(SpeechBubble& bubble) {
    const Environment& env = visit_.core.env;
    RecipeCard& card = *visit_.arrival.recipe_card();
    const double height = bubble.bubble->height();
    card.leave_room_below(height + kStripMargin);
    bubble.y = env.H - kStripMargin - height / 2;
    const Bounds canvas{0, 0, env.W, env.H};
    const std::array must{card.resting_bounds()};
    keep_clear(bubble, canvas, must, texts_and_controls(*visit_.root, canvas, {&card, hint_.get()}));
}

void Tutorial::complete_step() {
    visit_.core.log.info("Completing Step!");
    hint_.discard();
    progress_->completed = ++progress_->index > kStepCount;
    if (progress_->completed) cleanup();
}

void Tutorial::cleanup() {
    active_ = false;
    hint_.discard();
    scope_.clear();
}

void Tutorial::refresh_language() {
    if (hint_) show_step();
}

void Tutorial::show_hint(bool shown) {
    if (hint_) hint_->isVisible = shown;
}

}  // namespace pellvane::town
