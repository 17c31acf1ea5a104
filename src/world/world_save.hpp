#pragma once

#include <optional>
#include <set>

#include "core/saves/json.hpp"
#include "world/city.hpp"

namespace pellvane {

/// What is kept of a game's world.
struct WorldSave {
    int curloc = starting_city;
    std::set<Zone> zones;
    CityTable cities;
};

JsonDocument write_world_save(const WorldSave& save);

/// Cities that the file lacks are destroyed. Nothing when it does not hang together: an index that is no city, a
/// current or linked city that is not in it, or links without their gas prices.
std::optional<WorldSave> read_world_save(JsonView json, const MapFit& fit);

}  // namespace pellvane
