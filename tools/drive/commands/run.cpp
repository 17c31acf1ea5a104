// The road scene and the trip under way.

#include "road/run/run.hpp"

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {
namespace {

// Opens the road scene with a chosen trip, forces a state on the current run, fights whatever is
// in range for a given time, and reports the run. Names are parsed strictly: one that the enum
// lacks raises DriveError. Changing the state needs a run and throws without one, whereas fighting
// without a stage simply ends and the report adds nothing.
template <NamedEnum E>
E parse_name(const std::string& name) {
    if (const auto value = parse_enum<E>(name)) return *value;
    throw DriveError("there is no \"" + name + "\"");
}

// Missing gas and dist keep the defaults of TripParams, a missing scene or zone becomes "desert"
// or "A", and the city name, boss and credits are set only when their key is present.
TripParams read_trip(const Driver::Json& json) {
    TripParams trip;
    trip.scene = parse_name<Scenery>(json.value("scene", "desert"));
    trip.gas = json.value("gas", trip.gas);
    trip.zone = parse_name<Zone>(json.value("zone", "A"));
    trip.dist = json.value("dist", trip.dist);
    trip.final_level = json.value("final_level", false);
    if (json.contains("cityname")) trip.cityname = json.at("cityname").get<std::string>();
    if (json.contains("boss")) trip.boss = parse_name<Boss>(json.at("boss").get<std::string>());
    if (json.contains("credits")) trip.credits = json.at("credits").get<std::string>();
    return trip;
}

Run& current_run(const Driver& driver) {
    Run* run = driver.game().run.current;
    if (!run) throw DriveError("there is no run");
    return *run;
}

/// The middle of the nearest creature or object that the gun can reach.
std::optional<Point> nearest_target(const Stage& stage) {
    std::optional<Point> nearest;
    for (const Ref<Entity>& entity : stage.entities.all()) {
        const Point at = entity->hit_box().centre();
        // In reach means ahead of the truck's front, left of the screen width W and below the top
        // edge. The truck is dereferenced here, so the caller must have checked that there is one.
        const bool in_reach = at.x > stage.truck()->get_front().x && at.x < stage.services.core.env.W && at.y > 0;
        // Nearest is judged by x alone: with centres at 600 and 350, both in reach, the one at 350
        // wins whatever their heights.
        if (in_reach && entity->can_kill && !entity->dead && (!nearest || at.x < nearest->x)) nearest = at;
    }
    return nearest;
}

void fight(Driver& driver, Ms time) {
    const Ms end = driver.engine().now() + time;
    // Held weakly because the stage may go away while the game runs on; the loop tests it, and the
    // truck, again before each shot.
    const Weak<Stage> stage = driver.game().stage.current;
    while (stage && stage->truck() && driver.engine().now() < end) {
        const auto target = nearest_target(*stage);
        // With nothing to shoot at, the step moves the engine on; without it the clock would stand
        // still and the loop would not reach its end.
        target ? driver.pilot().click(*target) : driver.engine().step();
    }
}

}  // namespace

void add_run_commands(Driver& driver) {
    driver.add_scene_params(scene_id::action_scene, read_trip);
    driver.add_command("run-state NAME", [&driver](Words& words) {
        current_run(driver).states.set_state(parse_name<StateId>(words.word()), {.begin = true});
    });
    driver.add_command("fight MS", [&driver](Words& words) { fight(driver, Ms{words.number()}); });
    driver.add_state([&driver](Driver::Json& state) {
        const Run* run = driver.game().run.current;
        if (!run) return;
        state["run_state"] = name_of(run->states.get_current_state().value_or(StateId::normal));
        state["route_left"] = run->route.get_remaining_distance();
    });
}

}  // namespace pellvane
