#include "autoplay/route.hpp"

#include "core/core.hpp"
#include "core/weapons.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck_data.hpp"
#include "road/truck/upgrades.hpp"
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

// The devil son's fight, timed from its hatching. It can be hurt once it is out of its egg; then it charges its laser,
// fires it for a while, and pours dark matter for three blows, over and over, striking whatever the lane.
constexpr int kLastBossHealth = 25000;
constexpr double kRocketShare = 0.1;  ///< Of its health, for each rocket.
constexpr Ms kWoundableFrom = 6500ms;
constexpr Ms kFirstCharge = 11000ms;
constexpr Ms kCycle = 10300ms;
constexpr Ms kLaserFrom = 3300ms;  ///< Into a cycle.
constexpr Ms kLaserTime = 2000ms;
constexpr double kLaserToll = 1250;
constexpr std::array<Ms, 3> kDarkMatterBlows = {6300ms, 7300ms, 8300ms};
constexpr double kDarkMatterBlow = 417;
/// For rolls that run high and shots that go astray.
constexpr double kTollMargin = 1.1;
constexpr int kPelletsAShot = 4;  ///< A shotgun's, each with the gun's damage.

double damage_per_ms(Core& core) {
    const std::string gun = get_current_truck_weapon(core);
    const WeaponRecord* record = core.weapons.get_weapon_data(gun);
    if (!record) return 0;
    const DamageRange damage = core.weapons.get_weapon_damage(gun);
    const int pellets = record->type == ProjectileKind::shotgun ? kPelletsAShot : 1;
    return pellets * (damage.min + damage.max) / 2.0 / record->rate.count();
}

/// What the son's blows take from the truck until that time.
double toll_until(Ms end) {
    double toll = 0;
    for (Ms cycle = kFirstCharge; cycle < end; cycle += kCycle) {
        const Ms lasing = std::clamp(end - cycle - kLaserFrom, Ms{0}, kLaserTime);
        toll += kLaserToll * (lasing / kLaserTime);
        for (const Ms blow : kDarkMatterBlows) toll += cycle + blow <= end ? kDarkMatterBlow : 0;
    }
    return toll;
}

}  // namespace

int toll_of_the_last_boss(Core& core, int more_rockets) {
    const bool launcher = std::ranges::count(get_current_truck_parts(core), kRocketLauncher) > 0;
    const int rockets = launcher ? core.inv.getWholeCount("rockets") + more_rockets : 0;
    const double health = kLastBossHealth * std::max(0.0, 1 - rockets * kRocketShare);
    const double rate = damage_per_ms(core);
    if (rate <= 0) return std::numeric_limits<int>::max();
    return static_cast<int>(kTollMargin * toll_until(kWoundableFrom + Ms{health / rate}));
}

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
