#include "kitchen/builder/work_area.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/collision.hpp"
#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kTopBelowCentre = 130;

}  // namespace

WorkArea::WorkArea(Group& parent, StageServices& services, Pantry& pantry, Shelves& shelves, double left_edge)
    : Group(parent),
      services_(services),
      pantry_(pantry),
      shelves_(&shelves),
      plate_(add<TortillaPlate>(services)),
      board_(add_group()) {
    const Environment& env = services.core.env;
    const double top = env.YC + kTopBelowCentre;
    drop_zone_ = {.xMin = left_edge, .yMin = top, .xMax = env.W, .yMax = top + env.H};
}

Ref<BoardItem> WorkArea::button_at(Point point) const {
    const Ref<BoardItem> item = taco_ ? Ref<BoardItem>(taco_) : tortilla_;
    const bool pressable = item && !serving() && !item->flying();
    return pressable && doesDisplayObjContainPoint(point, *item->foldButton) ? item : nullptr;
}

Ref<Ingredient> WorkArea::ingredient_at(Point point) const {
    const auto found = std::find_if(placed_.rbegin(), placed_.rend(), [point](const Ref<Ingredient>& ingredient) {
        return !ingredient->flying() && doesDisplayObjContainPoint(point, *ingredient);
    });
    return found == placed_.rend() ? nullptr : *found;
}

bool WorkArea::has_room_for(const Ingredient& ingredient) const {
    const Bounds box = ingredient.box();
    if (serving() && aabb_inside_aabb(box, plate_->box())) return false;
    if (taco_ && doAABBsOverlap(box, taco_->content_bounds())) return false;
    return aabb_inside_aabb(box, drop_zone_);
}

void WorkArea::bringOutFreshTortillas() {
    if (tortilla_ || taco_) return;
    tortilla_ = board_->add<Tortilla>(Point());
    plate_->serve(*tortilla_, *board_);
}

Ref<Ingredient> WorkArea::take_from(const Tray& tray) {
    pantry_.updateTrayCount(tray.data.id, -1);
    return board_->add<Ingredient>(tray.data, tray.box().centre());
}

void WorkArea::lift(Ingredient& ingredient) {
    ingredient.cancel_tweens();
    if (tortilla_) tortilla_->take_off(ingredient);
    std::erase(placed_, &ingredient);
}

void WorkArea::handleAddIngredient(Ingredient& ingredient) {
    placed_.emplace_back(&ingredient);
    ingredient.alpha = 1;
    handleAddToTortillaMap(ingredient);
}

void WorkArea::flingIngredientBackToCounter(Ingredient& ingredient, Point landing) {
    placed_.emplace_back(&ingredient);
    ingredient.fly_back_to(landing, [this, &ingredient] { handleAddToTortillaMap(ingredient); });
}

void WorkArea::handleAddToTortillaMap(Ingredient& ingredient) {
    ingredient.to_front();
    if (!tortilla_ || serving() || !doesDisplayObjContainPoint(ingredient.position(), *tortilla_)) return;
    tortilla_->put_on(ingredient);
    tortilla_->lay_out(100ms);
    filled.emit(ingredient);
}

void WorkArea::fling_into_tray(Ingredient& ingredient) {
    lift(ingredient);
    const Point home = shelves_->home_of(ingredient.data.id, ingredient.width());
    ingredient.tween({.x = home.x, .y = home.y, .alpha = 0, .time = 200ms, .on_complete = [this, &ingredient] {
                          put_straight_back(ingredient);
                      }});
}

void WorkArea::put_straight_back(Ingredient& ingredient) {
    pantry_.updateTrayCount(ingredient.data.id, 1);
    ingredient.remove();
}

void WorkArea::fling_all_ingredients() {
    for (const auto& ingredient : std::exchange(placed_, {})) fling_into_tray(*ingredient);
}

void WorkArea::foldTaco(const CustomerOrder& order) {
    services_.kit.sound.play("taco-folding");
    taco_ = board_->add<FoldedTaco>(tortilla_->position(), tortilla_->ingredients(), order);
    for (const auto& filling : tortilla_->fillings()) {
        std::erase(placed_, filling);
        filling->remove();
    }
    tortilla_.discard();
    fling_all_ingredients();
    folded.emit(*taco_);
}

void WorkArea::unfoldTaco() {
    if (!taco_) return;
    services_.kit.sound.play("taco-folding");
    taco_->land_now();
    tortilla_ = board_->add<Tortilla>(taco_->position());
    for (const auto& [id, count] : taco_->ingredients) {
        for (int portion = 0; portion < count; ++portion) {
            placed_.push_back(board_->add<Ingredient>(catalogue().at(id), tortilla_->position()));
            tortilla_->put_on(*placed_.back());
        }
    }
    tortilla_->lay_out(0ms);
    taco_.discard();
    unfolded.emit();
}

}  // namespace pellvane::kitchen
