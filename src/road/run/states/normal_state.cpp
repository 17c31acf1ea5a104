/*
 * Turns the time of each update into distance, moves the route on by it and spawns what the route
 * reports as due. Enemies, extras and hazards come from the current zone's weighted lists, animals
 * from its plain list. Reaching the end of the route switches to the end state.
 */
#include "road/run/states/normal_state.hpp"

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "road/run/road_sign.hpp"
#include "road/run/run.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/zones.hpp"

namespace pellvane {
namespace {

/// The chance that a hazard is laid straight in the truck's way.
constexpr double kAimedHazards = 0.5;

}  // namespace

void NormalState::on_transition_to(const StateChange&) {
    if (!run_.do_credits()) run_.tips.check_for_and_display_tutorial();
    run_.hud_controller.begin_consume_fuel();
    run_.hud.set_charger_state(true);
}

void NormalState::on_transition_away(const StateChange& change) {
    run_.hud.set_charger_state(false);
    // Only a completed route stops the consumption; for other exits it is paused.
    change.complete ? run_.hud_controller.stop_fuel_consumption() : run_.hud_controller.pause_fuel_consumption();
}

void NormalState::update(Ms elapsed) {
    const Route::Due due = run_.route.advance(run_.driving.distance_in(elapsed));
    // Returning here drops whatever else fell due in the same step, so nothing new is spawned at
    // the finish.
    if (run_.route.complete()) return run_.states.set_state(StateId::end, {.complete = true});
    if (due.sign) display_sign();
    if (due.extra) spawn_on_road(run_.current_zone.extras, kAnyExtra);
    if (due.animal) spawn_animal();
    if (due.hazard) spawn_hazard();
    if (due.enemy) spawn_on_road(run_.current_zone.enemies, kAnyEnemy);
    if (due.event) due.event();
}

void NormalState::display_sign() {
    // The sign shows the distance still to go: with 800 in all and a quarter of the route left, it
    // reads 200.
    spawn_road_sign(run_, run_.core.rnd(kSignLane),
                    round_to_int(run_.actual_distance() * run_.route.share_remaining()));
}

void NormalState::spawn_on_road(const WeightedList& kinds, const StandIn& stand_in) {
    if (kinds.empty()) return;
    const std::string id = kinds.pick(run_.core.rnd, stand_in, run_.core.log);
    run_.stage->entities.spawn_entity(id, run_.core.rnd.pick(kRoadLanes));
}

void NormalState::spawn_animal() {
    const std::string id = run_.core.rnd.pick(run_.current_zone.animals);
    run_.stage->entities.spawn_entity(id, run_.core.rnd.pick(kBorderLanes));
}

void NormalState::spawn_hazard() {
    const WeightedList& hazards = run_.current_zone.hazards;
    if (hazards.empty()) return;
    // The other half takes a random road lane, which may also be the truck's. With four such
    // lanes, about 62 in 100 hazards would lie in its way.
    if (run_.core.rnd() > kAimedHazards) return spawn_on_road(hazards, kAnyHazard);
    run_.stage->entities.spawn_entity(hazards.pick(run_.core.rnd, kAnyHazard, run_.core.log), run_.truck->current_lane);
}

}  // namespace pellvane
