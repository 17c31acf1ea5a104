/*
 * Sends the run back to normal driving when a lone devil dies. A derived state must call face
 * after bring_in_boss, whose own death_notify ends the run, and before the first transition, which
 * uses the stored devil.
 */
#include "road/bosses/states/lone_devil_state.hpp"

namespace pellvane {

void LoneDevilState::face(ScriptedBoss& devil) {
    devil_ = &devil;
    devil.death_notify = [this] {
        if (is_current()) run_.states.set_state(StateId::normal, {.success = true});
    };
}

void LoneDevilState::on_transition_to(const StateChange& change) {
    if (change.begin) devil_->behaviors.next_behavior();
}

void LoneDevilState::on_transition_away(const StateChange& change) {
    if (change.success) resume_road_if_stopped();
}

void DevilChickenState::on_initialize() {
    chicken_ = bring_in_boss<DevilChicken>(kDevilChickenId, EntityList::Counted::no);
    // Reads death_notify only at the death, and so finds the hook that face sets below.
    chicken_->death_override = [this] {
        chicken_->stop_fighting();
        chicken_->play_animation("hit");
        chicken_->death_notify();
    };
    face(*chicken_);
}

void DevilSonState::on_initialize() {
    const Ref<DevilSon> son = bring_in_boss<DevilSon>(kDevilSonId, EntityList::Counted::no);
    son->view = run_.view.get();
    face(*son);
}

}  // namespace pellvane
