#pragma once

#include "road/bosses/enemy_vehicle.hpp"
#include "road/bosses/scripted_boss.hpp"
#include "road/run/run.hpp"
#include "road/run/run_state.hpp"

namespace pellvane {

/// A fight at the end of a trip. The route and the gas stand still while it is current.
///
/// What its enemies do is timed by the enemies, or by corpses that lie on the stage, so a pause holds all of it and
/// closing the run ends it. Their hooks may therefore point at the state.
class EncounterState : public RunState {
protected:
    EncounterState(Run& run, StateId id) : RunState(run), id_(id) {}

    /// False once the run has moved on, to its end or to the truck's death.
    bool is_current() const { return run_.states.is_in(id_); }
    /// Ends the run, unless it has moved on.
    void win();
    /// Marks the boss as beaten, for this game.
    void record_win(Boss boss, int score = 0);
    /// Nothing is added after the truck's death, which has erased the game.
    void add_score(int points);
    void resume_road_if_stopped();

    /// Builds a boss in the truck's lane, with its opening queued and its death ending the run.
    template <std::derived_from<ScriptedBoss> Kind>
    Ref<Kind> bring_in_boss(std::string_view entity_id, EntityList::Counted counted = EntityList::Counted::yes) {
        const Ref<Kind> boss = entity_cast<Kind>(create(entity_id, counted));
        enlist(*boss);
        return boss;
    }

    /// Builds a vehicle behind the screen, in a lane beside the truck.
    template <std::derived_from<EnemyVehicle> Kind>
    Ref<Kind> bring_in_vehicle(std::string_view entity_id) {
        const Ref<Kind> pursuer = entity_cast<Kind>(run_.stage->entities.create_entity(entity_id));
        pursuer->line_up(pick_other_lane());
        return pursuer;
    }

    /// One of the two road lanes that the truck is not in.
    int pick_other_lane();

private:
    Ref<Entity> create(std::string_view entity_id, EntityList::Counted counted);
    void enlist(ScriptedBoss& boss);

    const StateId id_;
};

}  // namespace pellvane
