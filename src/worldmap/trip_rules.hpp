// What setting out on a trip and arriving do to the game, apart from any picture.
#pragma once

#include <optional>

#include "core/records.hpp"
#include "core/scene_params.hpp"
#include "world/city.hpp"

namespace pellvane {

class Random;
class World;

/// How long the map's truck takes over a road of that cost.
Ms drive_time(int gas);

/// What the road scene is handed for a trip from the current city down that road.
TripParams trip_params(World& world, const Link& road);

/// Uncovers a city and its neighbours, and opens the roads to those not yet visited.
void open_roads(CityTable& cities, int city);
/// Turns all of a city's roads grey.
void close_roads(CityRecord& city);

/// How far the creatures down a road outclass the truck's gun.
enum class Danger { none, some, great };
/// A gun that no garage sells has no zone, and gets no warnings.
Danger road_danger(Zone ahead, std::optional<Zone> gun);

/// Without the truck a town loses people: one at a time on easy, all but one on normal, all on hard.
void abandon_town(TownRecord& town, Difficulty difficulty, Random& rnd);
/// Whether nobody is left there.
bool is_dead_town(const TownRecord& town);

}  // namespace pellvane
