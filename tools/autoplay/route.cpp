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

/// The health and armour that a truck wants before it enters each zone, on normal. Below that it looks for scrap in
/// the zones it has already reached.
constexpr std::array<int, kZoneCount> kStrengthForZone = {0, 0, 1000, 1200, 1500, 2500, 3500, 4500, 5500, 6500};

/// The least gun, by the first zone whose garages sell it, for each zone: only a new truck brings a new gun.
constexpr std::array<Zone, kZoneCount> kGunForZone = {Zone::A, Zone::A, Zone::A, Zone::B, Zone::B,
                                                      Zone::C, Zone::C, Zone::D, Zone::D, Zone::E};

/// On hard the two last bosses outlast any gun below the ak47. On normal a lesser gun wins often enough that the roads
/// of the last zones are the greater danger.
constexpr Zone kGunForTheLastTripOnHard = Zone::F;

Zone gun_wanted(Difficulty difficulty, Zone zone) {
    const Zone least = kGunForZone[index_of(zone)];
    const bool last_trip = zone == worldmap_data(winnipeg_city).zone;
    return last_trip && difficulty == Difficulty::hard ? std::max(least, kGunForTheLastTripOnHard) : least;
}

double strength_wanted_share(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::easy: return 0.8;
        case Difficulty::hard: return 1.3;
        case Difficulty::normal: break;
    }
    return 1;
}

/// There is scrap for the next truck, and the garage of that city shows it.
bool can_buy_a_truck_in(Core& core, const CityRecord& city) {
    const auto next = store::truck_upgrade(get_current_truck_type(core));
    const auto shown_from = next ? store::truck_zone(*next) : std::nullopt;
    return city.garage && shown_from && *shown_from <= city.zone &&
           core.inv.getWholeCount("scrap") >= core.prices.get_garage_price(*next);
}

/// A road that leads no deeper, to a town not yet seen or to a garage with a truck to buy, the cheapest first. Before
/// the last trip, any town will do.
std::optional<Link> detour_for_scrap(World& world, bool last_chance) {
    const CityTable& cities = world.get_data();
    std::optional<Link> best;
    double lowest = kNoWay;
    for (const Link& road : world.get_current_city_data().connect) {
        const CityRecord& city = cities[road.city];
        const bool wanted = !city.visited || can_buy_a_truck_in(world.core, city) || last_chance;
        if (!wanted || city.destroyed || city.zone > world.zone()) continue;
        const double cost = road.gas + (city.garage ? 0 : kNoGarageCost) + (city.visited ? kDeadTownCost : 0);
        if (cost < lowest) {
            lowest = cost;
            best = road;
        }
    }
    return best;
}

}  // namespace

bool outgunned(Core& core, Zone zone) {
    const auto gun = store::gun_zone(get_current_truck_weapon(core));
    return gun && *gun < gun_wanted(core.settings.difficulty, zone);
}

bool ready_for(Core& core, Zone zone) {
    const double wanted = kStrengthForZone[index_of(zone)] * strength_wanted_share(core.settings.difficulty);
    return core.inv.getWholeCount("health") + core.inv.getWholeCount("armor") >= wanted && !outgunned(core, zone);
}

Link choose_road(World& world) {
    const Distances distances(world.get_data(), get_current_truck_data(world.core).gas);
    const Link onward = std::ranges::min(world.get_current_city_data().connect, {},
                                         [&](const Link& road) { return distances.by_way_of(road); });
    const Zone ahead = world.get_city(onward.city).zone;
    if (ready_for(world.core, ahead)) return onward;
    return detour_for_scrap(world, onward.city == winnipeg_city && outgunned(world.core, ahead)).value_or(onward);
}

}  // namespace pellvane::autoplay
