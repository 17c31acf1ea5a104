/*
 * Chains two bosses through their deaths. The chicken's death leaves a corpse in the truck's lane,
 * that corpse's callback brings in the son at the point it reports, and the son's corpse adds the
 * last points and wins. devilson_boss_ stays empty until the son arrives, which is how the code
 * tells the halves apart.
 */
#include "road/bosses/states/devil_boss_state.hpp"

#include "progress/progress.hpp"
#include "road/bosses/devil_corpses.hpp"

namespace pellvane {

namespace {

constexpr Ms kOpeningDelay = 2500ms;
constexpr int kChickenScore = 300;
constexpr int kSonScore = 400;

}  // namespace

void DevilBossState::on_initialize() {
    devil_boss_ = bring_in_boss<DevilChicken>(kDevilChickenId);
    devil_boss_->set_position(devil_boss_->perch());
    devil_boss_->death_override = [this] { on_chicken_death(); };
}

void DevilBossState::on_transition_to(const StateChange& change) {
    if (change.begin) scope_.after(kOpeningDelay, [this] { devil_boss_->behaviors.next_behavior(); });
}

void DevilBossState::on_transition_away(const StateChange& change) {
    // A pause must stop here, or the last branches would queue a celebration.
    if (change.pause) return;
    if (change.success) {
        resume_road_if_stopped();
        // Passes no score, because the two deaths have already added 300 and 400 points, 700 in
        // all.
        record_win(Boss::devilboss);
    } else if (devilson_boss_) {
        devilson_boss_->behaviors.push_behavior({"celebrate"});
    } else {
        devil_boss_->behaviors.insert_behavior(0, {"celebrate"});
    }
}

void DevilBossState::on_chicken_death() {
    run_.services.stage.progress.game_connect.set_progress(Achievement::killed_devil_chicken, 100);
    add_score(kChickenScore);
    trucks_lane().add<ChickenCorpse>(*devil_boss_, [this](Point at) { bring_in_son(at); });
}

void DevilBossState::bring_in_son(Point at) {
    run_.driving.on_enter_boss();
    devilson_boss_ = bring_in_boss<DevilSon>(kDevilSonId);
    devilson_boss_->set_position(at);
    devilson_boss_->view = run_.view.get();
    devilson_boss_->death_override = [this] { on_son_death(); };
    // The corpse can crash after the truck has died. on_transition_away ran before there was a
    // son, so his celebration is queued here.
    if (run_.states.is_in(StateId::death)) devilson_boss_->behaviors.push_behavior({"celebrate"});
    devilson_boss_->behaviors.next_behavior();
}

void DevilBossState::on_son_death() {
    run_.services.stage.progress.game_connect.set_progress(Achievement::killed_devil_son, 100);
    devilson_boss_->stop_active_projectile();
    trucks_lane().add<SonCorpse>(*devilson_boss_, [this] {
        add_score(kSonScore);
        win();
    });
}

Group& DevilBossState::trucks_lane() const {
    // Looked up at each call, so a corpse goes into the lane that the truck is in at that death.
    return *run_.stage->lane(run_.truck->current_lane).group;
}

}  // namespace pellvane
