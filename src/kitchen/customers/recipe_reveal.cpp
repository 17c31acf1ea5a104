/*
 * Picks and saves a recipe for the player, draws its card, and plays that card's entrance and exit
 * over a dark backdrop. `RecipeReveal` takes its recipe by reference, so a null from
 * `grant_recipe` has to be dealt with first. The constructor draws the card into a snapshot,
 * starts the swing and sets two timers, one for the fade and one for removal and the callback.
 */
#include "kitchen/customers/recipe_reveal.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/ramps.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kCornerRadius = 30;
constexpr Size kCard{525, 283};
constexpr Size kSnapshot{523, 283};
/// Where the top left corner starts, from its place; the top right one mirrors it.
constexpr Point kFoldedCorner{220, 320};
constexpr Ms kSwingTime = 1000ms;
constexpr Ms kStandTime = 3000ms;
constexpr Ms kFadeTime = 300ms;
// Has to outlast swing, stand and fade together: 1000 + 3000 + 300 = 4300 ms, which leaves 100 ms
// before the removal.
constexpr Ms kWholeTime = 4400ms;

}  // namespace

Ref<Group> create_recipe_card(Group& parent, const std::string& title, const ItemDefinition& recipe, Size size,
                              double font_size) {
    const auto card = parent.add_group({.name = "recipe_card"});
    card->add_rounded_rect(size, kCornerRadius, {.fill = Color::bytes(170, 121, 114)});
    card->add_rounded_rect({size.width - 25, size.height - 20}, kCornerRadius, {.fill = Color::bytes(255, 204, 139)});
    // The factor brings the picture to three quarters of the card's height: on a card 283 high, an
    // image 200 high is scaled by 1.06 to about 212.
    card->add_picture(recipe.img, {.scale = 0.75 * size.height / recipe.imgSize.height, .alpha = 0.5})
        ->set_size(recipe.imgSize);
    const TextOptions text{
        .text = title, .font = game_font, .fontSize = font_size, .width = size.width - 20, .align = Align::center};
    card->add_text(text, {.y = 4, .fill = colors::black});
    card->add_text(text, {.fill = Color{1, 0, 0}});
    return card;
}

const ItemDefinition* grant_recipe(Core& core, Zone zone) {
    const std::vector<std::string> candidates = get_tacos_for_zone(zone);
    if (candidates.empty()) return nullptr;
    std::vector<std::string> unknown = candidates;
    std::erase_if(unknown, [&](const std::string& id) { return core.inv.getItem(id) != nullptr; });
    // With three candidates of which two are owned, the third is certain; with all three owned,
    // one of them is granted again. The return above keeps `pick` from being handed an empty list.
    const std::string id = core.rnd.pick(unknown.empty() ? candidates : unknown);
    core.inv.addItem(id);
    core.inv.write();
    return &catalogue().at(id);
}

RecipeReveal::RecipeReveal(Group& parent, Kit& kit, const ItemDefinition& recipe, Callback on_finished)
    : Group(parent) {
    const Environment& env = kit.core.env;
    set_position(env.centre());
    backdrop_ = add_rect(env.size(), {.alpha = 0, .fill = colors::black});
    // Still at alpha 0 here, it has to be hit testable to stop input before it has faded in.
    backdrop_->isHitTestable = true;
    backdrop_->block_input();
    backdrop_->tween({.alpha = 0.6, .time = 750ms});

    snapshot_ = add<Snapshot>(kSnapshot);
    create_recipe_card(snapshot_->group(), kit.strings.getString(recipe.name), recipe, kCard, 100);
    swing_up();
    after(kSwingTime + kStandTime, [this] { fade_away(); });
    after(kWholeTime, [this, on_finished = std::move(on_finished)] {
        remove();
        if (on_finished) on_finished();
    });
}

void RecipeReveal::swing_up() {
    const auto swing = [this](double share) {
        // Halfway, at a share of 0.5, the top corners are (110, 160) and (-110, 160) off their
        // places and the card is at 0.55 of its size.
        const Point corner = kFoldedCorner * (1 - share);
        snapshot_->corners = {corner, Point(), Point(), Point{-corner.x, corner.y}};
        snapshot_->group().children().front()->set_scale(std::lerp(0.1, 1.0, share));
        snapshot_->invalidate();
    };
    // Folds the card now, so that it does not lie flat until the tween's first update.
    swing(0);
    tween_value({.time = kSwingTime, .on_update = swing});
    snapshot_->alpha = 0;
    snapshot_->tween({.alpha = 1, .time = 500ms});
}

void RecipeReveal::fade_away() {
    snapshot_->tween({.scale = 2, .alpha = 0, .time = kFadeTime});
    backdrop_->tween({.alpha = 0, .time = kFadeTime});
}

}  // namespace pellvane::kitchen
