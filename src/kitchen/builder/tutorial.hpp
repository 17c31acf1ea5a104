#pragma once

#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/speech_bubble.hpp"
#include "kitchen/builder/tutorial_steps.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// One run of a tutorial over the kitchen, step by step: a bubble, perhaps an arrow and a dark overlay, and a wait for
/// something to be done. After its last step it removes itself and calls back.
class Tutorial : public Group {
public:
    /// The arrows' targets are looked up in `room`.
    Tutorial(Group& room, Kit& kit, TutorialType of_type, Callback on_finished);

    const TutorialType type;

    /// Shows the current step; needed only for one that is not invoked by itself.
    void processStep();
    /// Ends the step if it was waiting for that.
    void doStepAction(StepAction action);
    void doStepReminderWithArrowOnTarget(DisplayObject& wrong_taco);
    /// Takes that reminder away, and aims the step's arrow at whatever now bears its target's name.
    void refresh_step();

private:
    const TutorialStep& step() const { return steps_of(type)[step_]; }
    Ref<SpeechBubble> open_bubble(Group& host, int text, Point position, Callback on_shown = {});
    void keep_clear_of_the_kitchen(SpeechBubble& bubble, const Group& host, Ms slide = 0ms) const;
    void darken();
    void point_at_element();
    void lift(DisplayObject& element);
    void put_lifted_back();
    void remind(int text, Point position);
    void drop_reminder();
    void phaseOutStep();

    Kit& kit_;
    Callback on_finished_;
    std::size_t step_ = 0;
    Ref<Group> shown_;  ///< All that belongs to the step; null while it waits to be shown.
    Ref<Group> reminder_host_;
    Ref<TutorialArrow> arrow_, reminder_arrow_;
    Ref<DisplayObject> lifted_, marker_;
};

}  // namespace pellvane::kitchen
