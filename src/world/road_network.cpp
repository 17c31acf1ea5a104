/*
 * Generates a new world. Cities are struck out by chance and dead ends pruned until a draw still
 * links the starting city to the goal; then roads are priced, stores opened and quests placed.
 * Struck cities stay in the table, marked destroyed, so that a city's index keeps its meaning.
 */
#include "world/road_network.hpp"

#include <algorithm>
#include <set>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "engine/base/log.hpp"
#include "world/quest_placement.hpp"

namespace pellvane {

namespace {

constexpr int kPruningPasses = 11;
constexpr int kDistancePerGas = 50;
constexpr int kMaxStorePhase = 99;

enum class Store { none, shop, garage };

struct FixedStore {
    std::string_view city;
    Store store;
    bool announced = false;
};

// The tutorials count on the first stores, and the last stops must be able to repair the truck.
constexpr FixedStore kFixedStores[] = {{"#san-diego", Store::none},      {"#winnipeg", Store::none},
                                       {"#las-vegas", Store::garage},    {"#fresno", Store::shop},
                                       {"#phoenix", Store::shop},        {"#tucson", Store::shop},
                                       {"#ignace", Store::garage, true}, {"#fargo", Store::garage, true}};

// Each removal can leave a neighbour with one road. A neighbour with a higher index falls in the
// same pass, a lower one in the next: a tail 3-4-5 goes in one pass if 3 is its tip, but takes
// three if 5 is.
bool prune_once(CityTable& cities) {
    bool removed = false;
    for (const CityRecord& city : cities) {
        if (city.destroyed || city.connect.size() >= 2 || city.index == winnipeg_city) continue;
        destroy_city(cities, city.index);
        removed = true;
    }
    return removed;
}

// Searches depth first. The shared visited set ends loops, since a city entered before answers
// false.
bool walk(const CityTable& cities, int from, int to, std::set<int>& visited) {
    if (!visited.insert(from).second) return false;
    const auto leads_there = [&](const Link& link) { return link.city == to || walk(cities, link.city, to, visited); };
    return std::ranges::any_of(cities[from].connect, leads_there);
}

// Every try starts from a full table, and the route is tested after pruning, on the network that
// is returned. Tries are not limited, so the template's chances must leave a route reasonably
// likely.
CityTable draw_network(const MapFit& fit, Random& rnd) {
    while (true) {
        CityTable cities(fit);
        for (int city = 1; city <= kCityCount; ++city) {
            if (rnd(100) > worldmap_data(city).chance) destroy_city(cities, city);
        }
        prune_dead_ends(cities);
        if (traversal_check(cities, starting_city, winnipeg_city)) return cities;
    }
}

void price_links(CityTable& cities) {
    for (CityRecord& city : cities) {
        // A destroyed city keeps its own old links, which need no price.
        if (city.destroyed) continue;
        for (Link& link : city.connect) link.gas = gas_cost(city, cities[link.city]);
    }
}

/// Opens one store in each city. Shops and garages alternate by index, with a skip in every ten.
class StoreOpener {
public:
    StoreOpener(CityTable& cities, StoreNameCounts names, Random& rnd, Log& log)
        : cities_(cities), names_(names), rnd_(rnd), log_(log) {}

    void open_all() {
        int phase = rnd_(kMaxStorePhase);
        for (CityRecord& city : cities_) {
            if (city.destroyed) continue;
            // The extra step makes neighbours in the count alike. From phase 4, city 8 has key 12
            // and city 9 has key 14, both garages; city 10 has key 15, a shop. A destroyed city 9
            // brings no step.
            if (city.index % 10 == 9) ++phase;
            shop_or_garage(city, city.index + phase);
        }
    }

private:
    void shop_or_garage(CityRecord& city, int key) {
        const Store store = fixed_store(city).value_or(key % 2 == 1 ? Store::shop : Store::garage);
        city.shop = store == Store::shop;
        city.garage = store == Store::garage;
        if (city.shop) city.shopname = free_name(&CityRecord::shopname, names_.shops);
        if (city.garage) city.garagename = free_name(&CityRecord::garagename, names_.garages);
    }

    std::optional<Store> fixed_store(const CityRecord& city) {
        const auto* fixed = std::ranges::find(kFixedStores, city.name, &FixedStore::city);
        if (fixed == std::end(kFixedStores)) return std::nullopt;
        if (fixed->announced) log_.info("WORLDMAP: forcing " + city.name + " to be a garage!");
        return fixed->store;
    }

    // Draws at random count + 1 times, so it can miss a name that is still free; name 1 is then
    // given even if another city has it. Cities without a name hold an empty optional, which
    // matches no draw.
    int free_name(std::optional<int> CityRecord::*field, int count) {
        for (int failures = 0; failures <= count; ++failures) {
            const int name = rnd_(std::max(count, 1));
            if (std::ranges::find(cities_, std::optional(name), field) == cities_.end()) return name;
        }
        log_.warning("Assign no name because we can't find one that's not used.");
        return 1;
    }

    CityTable& cities_;
    StoreNameCounts names_;
    Random& rnd_;
    Log& log_;
};

}  // namespace

// Prices need the final network, and quests look at which cities have a garage to choose their
// reward, so stores open before quests are placed.
CityTable create_world(const MapFit& fit, StoreNameCounts names, Random& rnd, Log& log) {
    CityTable cities = draw_network(fit, rnd);
    price_links(cities);
    StoreOpener(cities, names, rnd, log).open_all();
    place_quests(cities, rnd, log);
    return cities;
}

// Cuts the roads at the neighbours' ends only, so no surviving city leads here any more.
void destroy_city(CityTable& cities, int city) {
    for (const Link& link : cities[city].connect) {
        std::erase_if(cities[link.city].connect, [city](const Link& back) { return back.city == city; });
    }
    cities[city].destroyed = true;
}

void prune_dead_ends(CityTable& cities) {
    for (int pass = 0; pass < kPruningPasses; ++pass) {
        if (!prune_once(cities)) return;
    }
}

bool traversal_check(const CityTable& cities, int from, int to) {
    std::set<int> visited;
    return walk(cities, from, to, visited);
}

// Measured on the design map, so the canvas size does not change prices. The distance is first
// rounded up, 120.3 to 121. The two directions can differ: the road into winnipeg_city costs 1,
// the road out goes by distance.
int gas_cost(const CityRecord& from, const CityRecord& to) {
    if (to.index == winnipeg_city) return 1;
    const int distance = static_cast<int>(std::ceil((to.oxy - from.oxy).length()));
    return share_ceil(distance, 1, kDistancePerGas);
}

}  // namespace pellvane
