#pragma once

#include <string>
#include <vector>

#include "core/kinds.hpp"

namespace pellvane {

class Random;

struct WeightedEntity {
    std::string id;
    int weight = 1;
};

/// Entity ids to draw from, each as often as its weight.
struct WeightedList {
    std::vector<WeightedEntity> entries;

    bool empty() const { return entries.empty(); }
    int total() const;
    /// The entry for a roll from 1 to `total`.
    const std::string& at_roll(int roll) const;
    /// A random entry of a list that is not empty.
    const std::string& pick(Random& rnd) const;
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
