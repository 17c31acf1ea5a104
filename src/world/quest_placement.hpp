#pragma once

#include "world/city.hpp"

namespace pellvane {

class Log;
class Random;

inline constexpr int kQuestsPerWorld = 10;

/// Hides the delivery quests, each between two cities that are two roads apart and take part in no other. A world with
/// no room for them all keeps as many as were placed.
void place_quests(CityTable& cities, Random& rnd, Log& log);

}  // namespace pellvane
