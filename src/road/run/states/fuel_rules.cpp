/*
 * Works out the figures for an empty tank: when creatures come, how quickly the endless ones
 * follow each other, and what fuel costs. The functions keep no state, and chance enters only
 * through the generator passed in.
 */
#include "road/run/states/fuel_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "core/prices.hpp"
#include "core/random.hpp"

namespace pellvane {
namespace {

struct WaveFigures {
    int fewest, most;
    Ms shortest, longest;
    int from_behind;
};

constexpr WaveFigures kEasyWaves{9, 11, 12500ms, 15000ms, 2};
constexpr WaveFigures kWaves{18, 22, 25000ms, 30000ms, 3};

constexpr Ms kFirstEndlessInterval = 1000ms;
constexpr Ms kEndlessQuickening = 75ms;
constexpr Ms kShortestEndlessInterval = 750ms;

constexpr int kScrapSurcharge = 70;

}  // namespace

std::vector<WaveSpawn> plan_waves(Difficulty difficulty, Random& rnd) {
    // Normal and hard share one set of figures.
    const WaveFigures& figures = difficulty == Difficulty::easy ? kEasyWaves : kWaves;
    const int count = rnd(figures.fewest, figures.most);
    const Ms duration{rnd(figures.shortest.count(), figures.longest.count())};
    // Whole division spreads the reverse spawns evenly: 20 creatures with 3 from behind give a
    // step of 6, so numbers 6, 12 and 18 are reversed.
    const int reverse_step = count / figures.from_behind;

    std::vector<WaveSpawn> waves;
    // The first comes at 0 and the last before the full duration: 20 over 30000 ms are 1500 ms
    // apart and end at 28500.
    for (int i = 0; i < count; ++i) waves.push_back({duration * i / count, (i + 1) % reverse_step == 0});
    return waves;
}

Ms endless_spawn_interval(int count) {
    // Counts 0 to 3 give 1000, 925, 850 and 775 ms; from 4 on the floor of 750 holds.
    return std::max(kShortestEndlessInterval, kFirstEndlessInterval - count * kEndlessQuickening);
}

FuelQuote quote_fuel(Zone zone, int cash, int scrap) {
    FuelQuote quote{.cash_price = share_ceil(gas_price(zone), 3, 2), .scrap_price = gas_price(zone) + kScrapSurcharge};
    if (cash >= quote.cash_price) {
        quote.payment = Currency::cash;
    } else if (scrap >= quote.scrap_price) {
        quote.payment = Currency::scrap;
    }
    return quote;
}

}  // namespace pellvane
