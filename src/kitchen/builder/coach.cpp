/*
 * Runs the walk-through of the first taco, which follows the signals of the work area, and the
 * single tips that come later. record_ is null where the introduction is switched off, and then
 * neither the signals are followed nor tips shown. While first_taco_ holds, tips are held back.
 */
#include "kitchen/builder/coach.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {

Coach::Coach(Kit& kit, Group& room, WorkArea& work_area)
    : kit_(kit),
      room_(room),
      record_(kit.core.inv.is_ftue_enabled() ? kit.core.inv.getItem<TacoFtue>() : nullptr),
      first_taco_(record_ && !record_->isComplete),
      scope_(kit.core.engine) {
    if (first_taco_) follow(work_area);
}

void Coach::follow(WorkArea& work_area) {
    scope_.listen(work_area.filled, [this](const Ingredient& filling) {
        if (filling.data.id == "cheese") report(StepAction::place_cheese_on_tortilla);
    });
    // Folding and unfolding address tutorial_ directly, so start_walk_through has to come before
    // them.
    scope_.listen(work_area.folded, [this](FoldedTaco& taco) {
        if (taco.correct) return report(StepAction::press_fold_button);
        tutorial_->doStepReminderWithArrowOnTarget(taco);
    });
    scope_.listen(work_area.unfolded, [this] { tutorial_->refresh_step(); });
}

void Coach::start_walk_through(Callback on_finished) {
    tutorial_ = room_.add<Tutorial>(kit_, TutorialType::ftue, std::move(on_finished));
}

void Coach::close_walk_through() {
    tutorial_->processStep();
    record_->isComplete = true;
    kit_.core.inv.write();
}

void Coach::try_arrival_tips(bool out_of_stock) {
    // At most one tip opens per arrival. If the first was seen before, try_tip gives false and the
    // second gets its turn.
    if (out_of_stock && try_tip(TutorialType::not_enough_ingredients, &TacoFtue::hasSeenNotEnoughIngredients)) return;
    try_tip(TutorialType::you_can_look_at_recipes, &TacoFtue::lookedAtRecipeBook);
}

void Coach::tryToShowModificationsTutorial(const CustomerOrder& order) {
    if (order.hasModifications()) try_tip(TutorialType::modifications, &TacoFtue::hasSeenOrderMods);
}

bool Coach::try_tip(TutorialType type, bool TacoFtue::*seen) {
    if (!record_ || first_taco_ || isActive() || (*record_).*seen) return false;
    // The flag is set and saved when the tip finishes, not when it opens.
    tutorial_ = room_.add<Tutorial>(kit_, type, [this, seen] {
        (*record_).*seen = true;
        kit_.core.inv.write();
    });
    return true;
}

void Coach::report(StepAction action) {
    if (isActive()) tutorial_->doStepAction(action);
}

}  // namespace pellvane::kitchen
