/*
 * Holds at most one thing, an ingredient or a taco, and routes it when it is let go. An ingredient
 * is lifted out of the work area, but a dragged taco stays in the area's list until
 * hand_over_taco() gives it up. Picking up expects an empty hand.
 */
#include "kitchen/builder/hand.hpp"

#include "core/collision.hpp"
#include "kit/audio/sounds.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kDraggedAlpha = 0.7;

}  // namespace

bool Hand::lift_from_board(Point point) {
    // Ingredients are tried first, so one that lies over a taco is the one picked up.
    if ((ingredient_ = area_.ingredient_at(point))) {
        area_.lift(*ingredient_);
        grab(*ingredient_, ingredient_->position());
    } else if ((taco_ = area_.taco_at(point))) {
        taco_->foldButton->isVisible = false;
        grab(*taco_, taco_->position());
    }
    return ingredient_ || taco_;
}

void Hand::take_from(const Tray& tray) {
    ingredient_ = area_.take_from(tray);
    grab(*ingredient_, std::nullopt);
}

void Hand::grab(BoardItem& item, std::optional<Point> from) {
    lifted_from_ = from;
    item.to_front();
    item.alpha = kDraggedAlpha;
    sound_.play("condiment");
}

void Hand::putIngredientDown() {
    // The tray is tested before the work top. With an empty hand every branch falls through, so
    // this may be called at the end of any touch.
    if (ingredient_ && shelves_.is_over_a_tray(ingredient_->box())) {
        area_.fling_into_tray(*ingredient_);
    } else if (ingredient_ && area_.has_room_for(*ingredient_)) {
        area_.handleAddIngredient(*ingredient_);
    } else {
        handleBadIngredientPlacement();
    }
    let_go();
}

void Hand::handleBadIngredientPlacement() {
    if (taco_) {
        taco_->foldButton->isVisible = true;
        // A taco can only have come from the board, so lifted_from_ is set whenever one is held.
        taco_->fly_back_to(*lifted_from_);
    } else if (ingredient_ && lifted_from_) {
        area_.flingIngredientBackToCounter(*ingredient_, *lifted_from_);
    } else if (ingredient_) {
        area_.put_straight_back(*ingredient_);
    }
}

Ref<FoldedTaco> Hand::hand_over_taco() {
    area_.give_up(*taco_);
    return std::exchange(taco_, nullptr);
}

void Hand::tidy_up() {
    if (taco_) {
        // let_go() below empties the hand at once, so when the taco lands clearTaco() no longer
        // skips it and unfolds it with the rest.
        taco_->fly_back_to(*lifted_from_, [this] { clearTaco(); });
    } else {
        handleBadIngredientPlacement();
    }
    let_go();
    area_.fling_all_ingredients();
}

void Hand::clearTaco() {
    // Works on a copy, so that unfolding may change the area's own list during the loop.
    for (const auto& taco : std::vector(area_.tacos())) {
        if (taco != taco_) area_.unfoldTaco(*taco);
    }
    tidy_up();
}

void Hand::let_go() {
    ingredient_ = nullptr;
    taco_ = nullptr;
}

}  // namespace pellvane::kitchen
