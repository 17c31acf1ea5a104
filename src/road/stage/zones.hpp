#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.hpp"

namespace pellvane {

class Log;
class Random;

/// What a draw from one of a zone's lists is called in the log, and what it gives should the walk find nothing.
struct StandIn {
    std::string_view draw;
    std::string_view id;
};

inline constexpr StandIn kAnyEnemy{"get_entity", "entity_doommonster"};
inline constexpr StandIn kAnyExtra{"get_extra", "entity_tumbleweed"};
inline constexpr StandIn kAnyHazard{"get_hazard", "entity_spikes"};

struct WeightedEntity {
    std::string id;
    int weight = 1;
};

/// Entity ids to draw from, each as often as its weight.
struct WeightedList {
    std::vector<WeightedEntity> entries;

    bool empty() const { return entries.empty(); }
    int total() const;
    /// The entry for a roll from 1 to `total`; null for a roll past the end.
    const std::string* at_roll(int roll) const;
    /// The same, with the stand-in and an ERROR for a roll past the end.
    std::string at_roll(int roll, const StandIn& stand_in, Log& log) const;
    /// A random entry of a list that is not empty. A random roll never runs past the end while `total` is the sum.
    std::string pick(Random& rnd, const StandIn& stand_in, Log& log) const;
};

/// What lives on the roads of one zone. Rates are per gas unit of route.
struct ZoneRecord {
    int spawns = 0;
    double hazard_rate = 3;
    double animal_rate = 5;
    std::vector<std::string> animals;
    WeightedList enemies;
    WeightedList extras;
    WeightedList hazards;
};

const ZoneRecord& zone_record(Zone zone);

}  // namespace pellvane
