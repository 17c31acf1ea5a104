#include "road/bosses/states/ant_boss_state.hpp"

namespace pellvane {

namespace {

constexpr double kAnimationSpeed = 1.1;
constexpr Ms kApproachDelay = 3000ms;
constexpr Ms kOpeningDelay = 4000ms;
constexpr int kScore = 200;

}  // namespace

void AntBossState::on_initialize() {
    boss_ = bring_in_boss<AntBoss>(kAntBossId);
    boss_->x -= boss_->width();
    boss_->sprite->timeScale = kAnimationSpeed;
    boss_->behaviors.push_behavior({"reset"});
}

void AntBossState::on_transition_to(const StateChange& change) {
    if (!change.begin) return;
    boss_->isVisible = false;
    boss_->after(kApproachDelay, [this] { boss_->start(); });
    boss_->after(kOpeningDelay, [this] {
        boss_->isVisible = true;
        boss_->behaviors.next_behavior();
    });
}

void AntBossState::on_transition_away(const StateChange& change) {
    if (change.death) boss_->behaviors.push_behavior({"idle"});
    if (!change.success) return;
    // It may have died during its opening, and the run cannot end while anything that counts is stuck on the road.
    resume_road_if_stopped();
    record_win(Boss::antboss, kScore);
}

}  // namespace pellvane
