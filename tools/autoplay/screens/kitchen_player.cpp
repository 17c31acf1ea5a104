/*
 * Plays the kitchen one move at a time, from a fresh look on each call. Whatever covers the
 * counter is dealt with first; then the difference between wrap and order decides what to do. No
 * progress is stored between calls, so each move follows from what the kitchen shows.
 */
#include "autoplay/screens/kitchen_player.hpp"

#include "kitchen/builder/sight.hpp"

namespace pellvane::autoplay {

using kitchen::IngredientCounts;
using kitchen::KitchenSight;

namespace {

constexpr Ms kReadingTime = 1500ms;

bool trays_hold_enough(const KitchenSight& sight, const IngredientCounts& wrong) {
    return std::ranges::all_of(wrong, [&](const auto& entry) {
        const auto tray = sight.trays.find(entry.first);
        // Only a shortage can fail: 2 missing against a tray of 1 asks for 1 >= 2, while a surplus
        // of 1 asks for at least -1, which even an absent tray meets.
        return (tray == sight.trays.end() ? 0 : tray->second.count) >= -entry.second;
    });
}

}  // namespace

KitchenPlayer::KitchenPlayer(Seat& seat) : Player(seat) {
    ++seat.errands.kitchen_rounds;
    seat.errands.store_done = false;
}

void KitchenPlayer::play() {
    hands_.wait(kReactionTime);
    const auto sight = game_.kitchen.look();
    if (!sight || clear_the_way(*sight)) return;
    if (sight->customer && sight->tortilla && !sight->complainer) cook(*sight);
}

bool KitchenPlayer::clear_the_way(const KitchenSight& sight) {
    if (sight.paused) return hands_.click("resume_button");
    // Counts as a move even if the click fails, so that no cooking is tried behind the open book.
    if (sight.book_open) return hands_.click("book_close") || true;
    if (sight.results) {
        hands_.wait(kReadingTime);
        return hands_.click("kitchen_results");
    }
    if (!hands_.sees("tutorial_overlay")) return hands_.click("answer_no");
    follow_tutorial();
    return true;
}

void KitchenPlayer::follow_tutorial() {
    hands_.wait(kReadingTime);
    const auto lesson = game_.engine.display.root().find("kitchen_tutorial");
    for (const char* lifted : {"order_cancel_button", "recipe_book_button"}) {
        if (lesson && lesson->as_group()->find(lifted) && hands_.click(lifted)) return;
    }
    hands_.click("tutorial_overlay");
}

void KitchenPlayer::cook(const KitchenSight& sight) {
    const KitchenSight::Wrap& wrap = *sight.tortilla;
    const IngredientCounts wrong = kitchen::leftovers(wrap.fillings, sight.customer->order);
    if (wrap.correct) {
        if (sight.ready) hands_.drag(wrap.at, sight.window);
    } else if (wrap.folded_as || wrong.empty()) {
        hands_.click(wrap.button);
    } else if (trays_hold_enough(sight, wrong)) {
        fill(sight, wrong);
    } else {
        hands_.click("order_cancel_button");
    }
}

void KitchenPlayer::fill(const KitchenSight& sight, const IngredientCounts& wrong) {
    // The largest entry goes first, so with one filling at 1 and another at -2 the extra one comes
    // off before anything is added. The map must not be empty, which cook() has checked.
    const auto& [id, surplus] = *std::ranges::max_element(wrong, {}, &IngredientCounts::value_type::second);
    // The tray exists, because trays_hold_enough() has found at least one piece of each missing
    // ingredient.
    if (surplus < 0) return hands_.drag(sight.trays.at(id).at, sight.tortilla->at);
    // Whatever lies on top comes off, until the wrong one is reached. Any tray takes it back.
    const auto stray = game_.engine.display.root().find("ingredient_" + id);
    if (stray) hands_.drag(stray->local_to_content(), sight.trays.begin()->second.at);
}

}  // namespace pellvane::autoplay
