#include "autoplay/route.hpp"

#include "core/core.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck_data.hpp"
#include "stores/stock/ladders.hpp"
#include "world/world.hpp"

namespace pellvane::autoplay {

namespace {

// Costs, in units of gas.
constexpr double kStopCost = 0.5;
constexpr double kDeadTownCost = 3;
/// Scrap is what makes the truck strong, and only garages take it.
constexpr double kNoGarageCost = 1;
constexpr double kEmptyTankCost = 6;
constexpr double kNoWay = 1000;

/// The cost of the cheapest way from each city to Winnipeg.
class Distances {
public:
    Distances(const CityTable& cities, int tank) : cities_(cities), tank_(tank) {
        costs_.fill(kNoWay);
        costs_[winnipeg_city] = 0;
        while (shorten()) {
        }
    }

    double by_way_of(const Link& road) const {
        const CityRecord& city = cities_[road.city];
        return costs_[road.city] + road.gas + kStopCost + (city.visited ? kDeadTownCost : 0) +
               (city.garage ? 0 : kNoGarageCost) + (road.gas > tank_ ? kEmptyTankCost : 0);
    }

private:
    bool shorten() {
        const auto before = costs_;
        for (const CityRecord& city : cities_) {
            if (city.destroyed) continue;
            for (const Link& road : city.connect) costs_[city.index] = std::min(costs_[city.index], by_way_of(road));
        }
        return costs_ != before;
    }

    const CityTable& cities_;
    int tank_;
    std::array<double, kCityCount + 1> costs_;
};

}  // namespace

Link choose_road(World& world) {
    const Distances distances(world.get_data(), get_current_truck_data(world.core).gas);
    return std::ranges::min(world.get_current_city_data().connect, {},
                            [&](const Link& road) { return distances.by_way_of(road); });
}

}  // namespace pellvane::autoplay
