#pragma once

#include "core/records.hpp"
#include "kitchen/builder/pantry.hpp"
#include "kitchen/builder/tutorial.hpp"
#include "kitchen/builder/work_area.hpp"

namespace pellvane::kitchen {

/// Decides which of the kitchen's tutorials runs when, tells it what the player does, and saves which have been seen:
/// the walk through the first taco, and three tips that are each shown once.
class Coach {
public:
    Coach(Kit& kit, Group& room, WorkArea& work_area);

    /// This visit is the walk-through.
    bool inTacoFTUE() const { return first_taco_; }
    bool isActive() const { return tutorial_.alive(); }
    bool is_running(TutorialType type) const { return isActive() && tutorial_->type == type; }

    void start_walk_through(Callback on_finished);
    /// Shows its last step, and saves it as done.
    void close_walk_through();
    /// For a customer's arrival: the tip on cancelling if the order cannot be made, or else the one on the book.
    void try_arrival_tips(bool out_of_stock);
    void tryToShowModificationsTutorial(const CustomerOrder& order);
    void report(StepAction action);

private:
    bool try_tip(TutorialType type, bool TacoFtue::*seen);
    void follow(WorkArea& work_area);

    Kit& kit_;
    Group& room_;
    const std::shared_ptr<TacoFtue> record_;  ///< Null when this game has no tutorials.
    const bool first_taco_;
    Ref<Tutorial> tutorial_;
    Scope scope_;
};

}  // namespace pellvane::kitchen
