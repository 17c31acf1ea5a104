#pragma once

#include "world/city.hpp"

namespace pellvane {

class Log;
class Random;

/// How many names the current language has for each kind of store.
struct StoreNameCounts {
    int shops = 1;
    int garages = 1;
};

/// A whole new world: the cities that survive, with a way to Winnipeg, gas prices, stores and waiting quests.
CityTable create_world(const MapFit& fit, StoreNameCounts names, Random& rnd, Log& log);

/// Wipes the city out and takes it off its neighbours' links.
void destroy_city(CityTable& cities, int city);
/// Wipes out cities with fewer than two links, Winnipeg excepted, for a limited number of passes.
void prune_dead_ends(CityTable& cities);
/// Whether any roads lead from one city to the other.
bool traversal_check(const CityTable& cities, int from, int to);
int gas_cost(const CityRecord& from, const CityRecord& to);

}  // namespace pellvane
