/*
 * Works out the time, parameters and dangers of a trip, and changes the city and town records that
 * a trip affects. The functions keep no state of their own: they read and write the records they
 * are given, and chance comes from the `Random` passed in. `abandon_town` and `is_dead_town` share
 * one rule, that a town is dead once its list of dead is as long as its list of customers.
 */
#include "worldmap/trip_rules.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "world/world.hpp"

namespace pellvane {
namespace {

constexpr Ms map_truck_speed = 1500ms;  ///< The shortest drive.
constexpr Ms kDriveTimePerGas = 1000ms;
constexpr int kSkeletonSpots = 8;

std::optional<Boss> boss_ahead(Inventory& inv, Zone zone) {
    BossActionData& bosses = *inv.ensure<BossActionData>();
    const std::optional<Boss> boss = bosses.boss_of(zone);
    // A beaten boss does not return, except `devilboss`, who is given again even when completed.
    if (boss && bosses[*boss].completed && boss != Boss::devilboss) return std::nullopt;
    return boss;
}

int spot_for_one_more(const std::vector<int>& dead, Random& rnd) {
    const int free_spots = kSkeletonSpots - static_cast<int>(dead.size());
    // With every spot taken one is used twice, so the list can still grow; `is_dead_town` counts
    // entries, not different spots.
    if (free_spots <= 0) return rnd(kSkeletonSpots);
    int spot = rnd(free_spots);
    for (const int taken : dead) spot += taken <= spot;
    return spot;
}

std::vector<int> first_dead(int customers, Difficulty difficulty, Random& rnd) {
    if (difficulty == Difficulty::easy) return {rnd(kSkeletonSpots)};
    // Five customers give five dead on hard and four on normal. A single customer on normal still
    // gives one, because of the lower bound.
    const int count = difficulty == Difficulty::hard ? customers : std::max(1, customers - 1);
    return count > 0 ? rnd.chooseNumbers(kSkeletonSpots, count) : std::vector<int>();
}

}  // namespace

Ms drive_time(int gas) {
    // One unit of gas would take 1000 ms and is raised to 1500 ms; three units take 3000 ms.
    return std::max(map_truck_speed, gas * kDriveTimePerGas);
}

TripParams trip_params(World& world, const Link& road) {
    const CityRecord& from = world.get_current_city_data();
    const CityRecord& to = world.get_city(road.city);
    // A road looks the same in both directions.
    return {.scene = from.index < to.index ? from.scene : to.scene,
            .gas = static_cast<double>(road.gas),
            .zone = to.zone,
            .cityname = world.get_specific_city_name(to.index),
            .dist = (to.xy - from.xy).length(),
            .final_level = to.index == winnipeg_city,
            .boss = boss_ahead(world.core.inv, to.zone)};
}

void open_roads(CityTable& cities, int city) {
    cities[city].revealed = true;
    for (Link& road : cities[city].connect) {
        CityRecord& neighbour = cities[road.city];
        neighbour.revealed = true;
        // Only this city's own links change. Exactly one of the two lines is visible on each: the
        // plain one to a visited neighbour, the green one to an unvisited one.
        road.line_visible = neighbour.visited;
        road.greenline_visible = !neighbour.visited;
    }
}

void close_roads(CityRecord& city) {
    for (Link& road : city.connect) {
        road.line_visible = true;
        road.greenline_visible = false;
    }
}

Danger road_danger(Zone ahead, std::optional<Zone> gun) {
    // With a gun of zone index 1, indexes up to 2 give none, 3 gives some and 4 or more gives
    // great.
    if (!gun || index_of(ahead) < index_of(*gun) + 2) return Danger::none;
    return index_of(ahead) == index_of(*gun) + 2 ? Danger::some : Danger::great;
}

void abandon_town(TownRecord& town, Difficulty difficulty, Random& rnd) {
    if (!town.dead) {
        town.dead = first_dead(static_cast<int>(town.current_customers.size()), difficulty, rnd);
    } else if (difficulty != Difficulty::hard && !is_dead_town(town)) {
        town.dead->push_back(spot_for_one_more(*town.dead, rnd));
    }
}

bool is_dead_town(const TownRecord& town) {
    // A missing list counts as zero dead, so a town without customers is dead even if it was never
    // abandoned.
    return (town.dead ? town.dead->size() : 0) >= town.current_customers.size();
}

}  // namespace pellvane
