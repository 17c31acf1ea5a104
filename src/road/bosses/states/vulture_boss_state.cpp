/*
 * Opens the boss's queue two seconds into the fight, books 50 points for a win and has him
 * celebrate the truck's death.
 */
#include "road/bosses/states/vulture_boss_state.hpp"

namespace pellvane {

namespace {

constexpr Ms kOpeningDelay = 2000ms;
constexpr int kScore = 50;

}  // namespace

void VultureBossState::on_initialize() {
    boss_ = bring_in_boss<VultureBoss>(kVultureBossId, EntityList::Counted::no);
    boss_->set_position(boss_->perch());
}

void VultureBossState::on_transition_to(const StateChange& change) {
    if (change.begin) present_timer_ = boss_->after(kOpeningDelay, [this] { boss_->behaviors.next_behavior(); });
}

void VultureBossState::on_transition_away(const StateChange& change) {
    if (change.success) record_win(Boss::vultureboss, kScore);
    if (change.death) {
        // The truck can die within the opening delay, and the timer must not call next_behavior
        // after that.
        present_timer_.cancel();
        boss_->behaviors.push_behavior({"celebrate"});
    }
}

}  // namespace pellvane
