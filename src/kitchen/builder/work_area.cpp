/*
 * Keeps what lies on the board in three lists, `placed_`, `tortillas_` and `tacos_`, and moves
 * things between them as the player drops, folds and unfolds. A portion leaves the pantry's count
 * when it is taken from a tray and returns to it only through `put_straight_back()`, so folding
 * and unfolding must leave the count alone. New items go to the back of their lists, and touches
 * look for the newest first. Flights end in callbacks that finish the move.
 */
#include "kitchen/builder/work_area.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/collision.hpp"
#include "core/core.hpp"
#include "core/display/relative_insert.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/constants.hpp"
#include "road/stage/services.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kTopBelowCentre = 130;
constexpr int kLandingSpread = 150;

/// The newest item that lies still and of which `part` has the point in its box; null if there is none.
template <class Item, class Part>
Ref<Item> newest_at(const std::vector<Ref<Item>>& items, Point point, Part part) {
    // Searches from the back, where the newest are. Flying items can't be picked.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const Ref<Item>& item) {
        return !item->flying() && doesDisplayObjContainPoint(point, part(*item));
    });
    return found == items.rend() ? nullptr : *found;
}

const DisplayObject& whole(const BoardItem& item) {
    return item;
}

const DisplayObject& button_of(const BoardItem& item) {
    return *item.foldButton;
}

}  // namespace

WorkArea::WorkArea(Group& parent, StageServices& services, Pantry& pantry, Shelves& shelves, double left_edge)
    : Group(parent),
      services_(services),
      pantry_(pantry),
      shelves_(&shelves),
      plate_(add<TortillaPlate>(services)),
      board_(add_group()) {
    const Environment& env = services.core.env;
    // On the canvas, as the boxes of what is dropped are.
    const Point corner = local_to_content({env.W, env.YC + kTopBelowCentre});
    // The zone reaches a whole canvas height down from its top, past the lower edge. At scale 1,
    // with a height of 600 and the centre at 300, it runs from 430 to 1030, so a box that hangs
    // over the edge still fits.
    drop_zone_ = {.xMin = left_edge, .yMin = corner.y, .xMax = corner.x, .yMax = corner.y + env.H};
}

Ref<BoardItem> WorkArea::button_at(Point point) const {
    if (const auto taco = newest_at(tacos_, point, button_of)) return taco;
    return serving() ? nullptr : newest_at(tortillas_, point, button_of);
}

Ref<Ingredient> WorkArea::ingredient_at(Point point) const {
    return newest_at(placed_, point, whole);
}

Ref<FoldedTaco> WorkArea::taco_at(Point point) const {
    return newest_at(tacos_, point, whole);
}

bool WorkArea::has_room_for(const Ingredient& ingredient) const {
    const Bounds box = ingredient.box();
    // While a tortilla is on its way, nothing may be laid wholly on its plate.
    if (serving() && aabb_inside_aabb(box, plate_->box())) return false;
    const auto in_the_way = [&](const Ref<FoldedTaco>& taco) { return doAABBsOverlap(box, taco->content_bounds()); };
    return aabb_inside_aabb(box, drop_zone_) && std::ranges::none_of(tacos_, in_the_way);
}

void WorkArea::bringOutFreshTortillas() {
    // Folded tacos count towards the limit as well. On a full board the call does nothing, so
    // callers need not check.
    if (tortillas_.size() + tacos_.size() >= tortillaStackCount) return;
    tortillas_.push_back(board_->add<Tortilla>(Point()));
    plate_->serve(*tortillas_.back(), *board_);
}

// The portion is counted off at once, but is in no list until it is dropped or flung back to the
// counter.
Ref<Ingredient> WorkArea::take_from(const Tray& tray) {
    pantry_.updateTrayCount(tray.data.id, -1);
    return board_->add<Ingredient>(tray.data, board_->content_to_local(tray.box().centre()));
}

void WorkArea::lift(Ingredient& ingredient) {
    ingredient.cancel_tweens();
    for (const auto& tortilla : tortillas_) tortilla->take_off(ingredient);
    std::erase(placed_, &ingredient);
}

void WorkArea::handleAddIngredient(Ingredient& ingredient) {
    placed_.emplace_back(&ingredient);
    ingredient.alpha = 1;
    handleAddToTortillaMap(ingredient);
}

// Listed from the start, but put on a tortilla only when it lands, since the tortilla under the
// landing point may change during the flight.
void WorkArea::flingIngredientBackToCounter(Ingredient& ingredient, Point landing) {
    placed_.emplace_back(&ingredient);
    ingredient.fly_back_to(landing, [this, &ingredient] { handleAddToTortillaMap(ingredient); });
}

void WorkArea::handleAddToTortillaMap(Ingredient& ingredient) {
    ingredient.to_front();
    // The ingredient's own position decides, not its box. If no tortilla lies there, it stays
    // loose on the board.
    const auto tortilla = newest_at(tortillas_, ingredient.local_to_content(), whole);
    if (!tortilla || serving()) return;
    tortilla->put_on(ingredient);
    tortilla->lay_out(100ms);
    filled.emit(ingredient);
}

// The tray's count goes up only on arrival. Lifting it first takes it off its tortilla and out of
// `placed_`.
void WorkArea::fling_into_tray(Ingredient& ingredient) {
    lift(ingredient);
    const Point home = board_->content_to_local(shelves_->home_of(ingredient.data.id, ingredient.width()));
    ingredient.tween({.x = home.x, .y = home.y, .alpha = 0, .time = 200ms, .on_complete = [this, &ingredient] {
                          put_straight_back(ingredient);
                      }});
}

void WorkArea::put_straight_back(Ingredient& ingredient) {
    pantry_.updateTrayCount(ingredient.data.id, 1);
    ingredient.remove();
}

void WorkArea::fling_all_ingredients() {
    // The list is emptied before the loop, because `lift()` erases from `placed_` and would upset
    // a loop over it.
    for (const auto& ingredient : std::exchange(placed_, {})) fling_into_tray(*ingredient);
}

void WorkArea::foldTaco(Tortilla& tortilla, const OrderedTaco& order) {
    services_.kit.sound.play("taco-folding");
    for (const auto& earlier : tacos_) earlier->stop_glowing();
    tacos_.push_back(board_->add<FoldedTaco>(tortilla.position(), tortilla.ingredients(), order));
    // The fillings are now part of the taco. They must leave `placed_` before the rest is flung
    // back, or they would be counted into their trays too.
    for (const auto& filling : tortilla.fillings()) {
        std::erase(placed_, filling);
        filling->remove();
    }
    tortilla.remove();
    std::erase(tortillas_, &tortilla);
    fling_all_ingredients();
    folded.emit(*tacos_.back());
}

void WorkArea::unfoldTaco(FoldedTaco& taco) {
    services_.kit.sound.play("taco-folding");
    taco.land_now();
    Tortilla& tortilla = *tortillas_.emplace_back(board_->add<Tortilla>(taco.position()));
    // One ingredient is made for each portion, so a count of 2 gives two. They were counted off
    // when first taken, so the pantry is not touched.
    for (const auto& [id, count] : taco.ingredients) {
        for (int portion = 0; portion < count; ++portion) {
            tortilla.put_on(*placed_.emplace_back(board_->add<Ingredient>(catalogue().at(id), taco.position())));
        }
    }
    tortilla.lay_out(0ms);
    // Read before the taco is removed; the signal waits until the board is in order again.
    const bool had_clues = taco.glowing();
    taco.remove();
    give_up(taco);
    if (had_clues) unfolded.emit();
}

void WorkArea::catch_taco(FoldedTaco& taco) {
    // Listed before it lands, so it already counts towards the limit in
    // `bringOutFreshTortillas()`.
    tacos_.emplace_back(&taco);
    taco.cancel_tweens();
    relative_insert(*board_, taco);
    taco.set_scale(1);
    // Spreads the landings to either side of the zone's middle: around 400, they fall between 250
    // and 550.
    const double landing_x = drop_zone_.centre().x + services_.core.rnd(-kLandingSpread, kLandingSpread);
    taco.fly_back_to(
        board_->content_to_local({landing_x, plate_->box().centre().y}), [this, &taco] { unfoldTaco(taco); }, 300ms);
}

}  // namespace pellvane::kitchen
