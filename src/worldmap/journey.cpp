/*
 * Runs a trip on two timers that start() sets together: at half of the drive time hand_over()
 * changes to the road scene, and at its end arrive() makes the destination current and abandons
 * the town left behind. Both belong to scope_, so replacing the world drops them.
 */
#include "worldmap/journey.hpp"

#include "core/core.hpp"
#include "road/stage/services.hpp"
#include "world/world.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane {

Journey::Journey(StageServices& services) : services_(services), scope_(services.engine) {
    scope_.listen(services.world.replaced, [this] { scope_.cancel_timers(); });
}

void Journey::start(const Link& road) {
    if (under_way()) return;
    const Ms time = drive_time(road.gas);
    scope_.after(time / 2, [this, road] { hand_over(road); });
    // This handle is also what under_way() reads, so a second start() during a trip does nothing.
    arrival_ = scope_.after(time, [this, city = road.city] { arrive(city); });
}

void Journey::hand_over(const Link& road) {
    const TripParams trip = trip_params(services_.world, road);
    services_.weather.set_weather();
    services_.core.scenes.change_scene(trip);
}

void Journey::arrive(int city) {
    World& world = services_.world;
    world.set_city(city);
    world.get_city(city).visited = true;
    open_roads(world.get_data(), city);
    services_.weather.set_weather();
    // Asked only now, after set_city() has made the destination current.
    leave_townsfolk(world.previous_location());
}

void Journey::leave_townsfolk(int city) {
    Core& core = services_.core;
    auto& towns = core.inv.ensure<TownActionData>()->towns;
    const auto town = towns.find(worldmap_data(city).name);
    if (town == towns.end()) return core.log.warning("There is no data for the town that we are leaving...");
    abandon_town(town->second, core.settings.difficulty, core.rnd);
}

}  // namespace pellvane
