#pragma once

// What an empty tank costs: how hard the wait is, and the price of the rescue.

#include <optional>
#include <vector>

#include "core/kinds.hpp"
#include "engine/base/time.hpp"

namespace pellvane {

class Random;

struct WaveSpawn {
    Ms time{0};            ///< Since the tank ran dry.
    bool reverse = false;  ///< It comes from behind.
};

/// The creatures to be held off until the fuel truck comes, in order.
std::vector<WaveSpawn> plan_waves(Difficulty difficulty, Random& rnd);

/// The time until the next of the creatures that come for a player who could not pay, when `count` have come.
Ms endless_spawn_interval(int count);

struct FuelQuote {
    int cash_price = 0;
    int scrap_price = 0;
    std::optional<Currency> payment;  ///< Cash if it is enough, else scrap if that is, else nothing.

    int price() const { return payment == Currency::cash ? cash_price : scrap_price; }
};

FuelQuote quote_fuel(Zone zone, int cash, int scrap);

}  // namespace pellvane
