/*
 * Holds the steps that the boss fights share: building an enemy, wiring it to the run, and booking
 * the result. A boss gets its hooks and its queued opening here, but the opening waits until a
 * state calls next_behavior.
 */
#include "road/bosses/states/encounter_state.hpp"

#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/stage/lane_layouts.hpp"

namespace pellvane {

void EncounterState::win() {
    if (is_current()) run_.states.set_state(StateId::end, {.success = true});
}

void EncounterState::record_win(Boss boss, int score) {
    (*run_.core.inv.ensure<BossActionData>())[boss].completed = true;
    if (score > 0) add_score(score);
}

void EncounterState::add_score(int points) {
    if (run_.truck->destroyed) return;
    const auto statistics = run_.core.inv.ensure<Statistics>();
    statistics->score += points;
    run_.services.stage.progress.high_score.check_for_high_score(statistics->score);
}

void EncounterState::resume_road_if_stopped() {
    // A road that never stopped is left as it is.
    if (run_.stage->current_speed() == 0) run_.driving.resume_driving();
}

int EncounterState::pick_other_lane() {
    const int lane = run_.core.rnd(kRoadLanes[0], kRoadLanes[1]);
    // Draws one of the first two road lanes and moves it up by one if it is the truck's lane or
    // beyond. Were the lanes 1, 2 and 3 and the truck in 2, a draw of 1 would stay 1 and a draw of
    // 2 would become 3.
    return run_.truck->current_lane <= lane ? lane + 1 : lane;
}

Ref<Entity> EncounterState::create(std::string_view entity_id, EntityList::Counted counted) {
    return run_.stage->entities.create_entity(entity_id, {kSpawnX, run_.stage->lane(run_.truck->current_lane).y},
                                              counted);
}

void EncounterState::enlist(ScriptedBoss& boss) {
    run_.stage->entities.change_entity_lane(boss, run_.truck->current_lane);
    boss.on_enter_boss = [this] { run_.driving.on_enter_boss(); };
    boss.resume_from_boss_present = [this] { run_.driving.resume_from_boss_present(); };
    boss.death_notify = [this] { win(); };
    boss.behaviors.push_behavior({"present"});
}

}  // namespace pellvane
