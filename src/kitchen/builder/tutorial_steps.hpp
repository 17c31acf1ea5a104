#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.hpp"

namespace pellvane::kitchen {

enum class TutorialType { ftue, modifications, not_enough_ingredients, you_can_look_at_recipes };

/// What a step waits for.
enum class StepAction {
    touch_overlay,
    place_cheese_on_tortilla,
    press_fold_button,
    deliver_to_window,
    clicked_order_cancel_button,
    clicked_recipe_button,
};

struct StepArrow {
    const char* element = "";  ///< The name of what it points at.
    double angle = 0;
    Point offset;
    bool lifts = false;  ///< The element comes up above the overlay, and is all that can be touched.
};

/// Texts are places in the list "#tacobuilder_tutorial_mobile", from 1.
struct TutorialStep {
    int text = 0;
    Point bubble{0, 50};  ///< From the middle of the top row of bubbles.
    StepAction action = StepAction::touch_overlay;
    std::optional<StepArrow> arrow;
    std::optional<int> reminder;  ///< For a player who has done nothing for a while.
    bool warns_of_wrong_taco = false;
    bool dontAutoInvoke = false;  ///< The kitchen shows it when its time has come.

    bool needs_overlay() const { return action == StepAction::touch_overlay || (arrow && arrow->lifts); }
};

inline constexpr int kWrongTacoText = 8;

std::span<const TutorialStep> steps_of(TutorialType type);

}  // namespace pellvane::kitchen
