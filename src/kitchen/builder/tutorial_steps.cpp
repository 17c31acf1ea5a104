/*
 * Holds the tutorials' steps as fixed tables and hands out a view of the one that goes with a
 * type. A `Tutorial` keeps its place as an index into that view, so the order of the rows is the
 * order of the steps. The tables are constants that last for the whole run, so a span from
 * `steps_of()` never dangles.
 */
#include "kitchen/builder/tutorial_steps.hpp"

namespace pellvane::kitchen {
namespace {

// The first and last rows name no action and so keep `touch_overlay`, which makes
// `needs_overlay()` true. The three between wait for work in the kitchen and lift nothing, so it
// is false for them.
constexpr TutorialStep kFirstTaco[] = {
    {.text = 1},
    // These bubbles stand a little left of the middle, clear of a long name on the order sheet; the arrow's tip stays
    // above the tray's count.
    {.text = 2,
     .bubble = {-12, 50},
     .action = StepAction::place_cheese_on_tortilla,
     .arrow = StepArrow{.element = "cheese_tray", .offset = {0, -60}},
     .reminder = 3,
     .warns_of_wrong_taco = true},
    {.text = 4,
     .bubble = {-12, 50},
     .action = StepAction::press_fold_button,
     .arrow = StepArrow{.element = "fold_button", .offset = {0, -50}},
     .warns_of_wrong_taco = true},
    {.text = 5,
     .action = StepAction::deliver_to_window,
     .arrow = StepArrow{.element = "taco_plate", .angle = -60, .offset = {-40, -20}},
     .reminder = 6},
    {.text = 7, .dontAutoInvoke = true},
};

constexpr TutorialStep kModifications{
    .text = 9,
    .bubble = {-150, 100},
    .arrow = StepArrow{.element = "order_group_1", .angle = 180, .offset = {30, 160}}};

// Waits for a button, yet still needs the overlay, because its arrow lifts the element.
constexpr TutorialStep kOutOfStock{
    .text = 10,
    .bubble = {-50, 100},
    .action = StepAction::clicked_order_cancel_button,
    .arrow = StepArrow{.element = "order_cancel_button", .angle = -135, .offset = {-20, 20}, .lifts = true}};

constexpr TutorialStep kRecipeBook{
    .text = 11,
    .bubble = {-50, 100},
    .action = StepAction::clicked_recipe_button,
    .arrow = StepArrow{.element = "recipe_book_button", .angle = -90, .offset = {-50, 0}, .lifts = true}};

}  // namespace

std::span<const TutorialStep> steps_of(TutorialType type) {
    switch (type) {
        case TutorialType::modifications: return {&kModifications, 1};
        case TutorialType::not_enough_ingredients: return {&kOutOfStock, 1};
        case TutorialType::you_can_look_at_recipes: return {&kRecipeBook, 1};
        case TutorialType::ftue: break;
    }
    // Reached for `ftue`. The switch has no default, so a compiler can warn of a type that has no
    // case.
    return kFirstTaco;
}

}  // namespace pellvane::kitchen
