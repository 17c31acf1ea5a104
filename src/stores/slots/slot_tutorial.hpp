#pragma once

#include <functional>
#include <set>
#include <vector>

#include "stores/room/tutorial_step.hpp"

namespace pellvane::store {

/// Points out the handle the first time that the player opens a shop's machine, and a garage's, whether or not the
/// game has tutorials; but only once in a game.
class SlotTutorial {
public:
    enum class Control { back, handle };

    /// Notes that this kind of machine has been seen.
    SlotTutorial(Group& view, Kit& kit, Currency stake);

    /// The machine is in place.
    void begin();
    /// Gives whether the control may act.
    bool on_click(Control control);

private:
    struct Step {
        StepOptions look;
        std::set<Control> allowed_button;  ///< Empty: all of them.
        std::function<void(Control)> handle_action;
        std::function<bool()> prerequisite;  ///< Whether the step may start.
        std::function<bool()> is_complete;   ///< Whether it can be skipped.
        Callback setup;
    };

    Step pull_step(Currency stake);
    const Step* current_step() const;
    /// Gives whether a step is shown.
    bool setup_step();
    void complete_step();

    Group& view_;
    Kit& kit_;
    std::vector<Step> steps_;
    std::shared_ptr<SlotFtue> data_;
    bool active_ = false;
    Owned<Group> shown_;
};

}  // namespace pellvane::store
