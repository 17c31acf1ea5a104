/*
 * Shows the recipe book as a button that passes its taps on through pressed, and makes it dance
 * while there are undiscovered recipes. It does not watch the inventory: updateRecipeBookState has
 * to be called after a change. A disabled button counts as having no news.
 */
#include "kitchen/builder/book_button.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/dance.hpp"
#include "kitchen/customers/recipe_book.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kRightMargin = 25;
constexpr double kAboveCentre = 65;
constexpr double kRockDegrees = 10;

}  // namespace

BookButton::BookButton(Group& parent, Kit& kit)
    : Group(parent),
      kit_(kit),
      picture_(create_outlined_object(*this, taco_building_gfx + "tacobuilding_tray_recipebook.png", colors::white)),
      button_(kit.widgets.press_button(*this, *picture_)) {
    const Environment& env = kit.core.env;
    place({.x = env.W - kRightMargin - width() / 2, .y = env.YC - kAboveCentre, .name = "recipe_book_button"});
    button_->noPressFilter = true;
    button_->setTapHandler([this] { pressed.emit(); });
}

void BookButton::disable() {
    button_->setEnabledAndAffectVisualState(false);
    picture_->remove_object_outline();
}

void BookButton::updateRecipeBookState() {
    const bool news = button_->enabled() && has_undiscovered_recipes(kit_.core.inv);
    // Stores the new state and compares the old one, so that repeated calls do not start the dance
    // afresh.
    if (news == std::exchange(dancing_, news)) return;
    picture_->setColor(news ? kNewRecipeBlue : colors::white);
    button_->cancel_tweens();
    if (news) {
        dance(*button_, *button_, kRockDegrees, 0);
    } else {
        picture_->remove_outlined_pulse(true);
        // The dance may have been cut off at any angle or height, so the button eases back to rest
        // from there.
        button_->tween({.y = 0, .rotation = 0, .time = 300ms});
    }
}

}  // namespace pellvane::kitchen
