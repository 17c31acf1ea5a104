/*
 * Keeps the list of who is in a town, living and dead, in the inventory's record. The dead come
 * first in the key list, and the list of their waypoints runs parallel to that front part: entry i
 * of one belongs to entry i of the other. The constructor mends a record that breaks this, and the
 * other methods rely on it.
 */
#include "town/people/census.hpp"

#include <algorithm>

#include "core/inventory.hpp"
#include "core/ramps.hpp"
#include "core/random.hpp"
#include "kitchen/customers/roster.hpp"

namespace pellvane::town {
namespace {

/// The ninth waypoint is where passengers pass, and is kept clear.
constexpr int kLastGraveWaypoint = 8;

TownRecord& record_of(TownActionData& data, Random& rnd, const std::string& city_id, Zone zone) {
    // try_emplace adds a record only for a city not seen before, so a return visit finds the same
    // customers instead of a new draw.
    const auto [entry, first_visit] = data.towns.try_emplace(city_id);
    if (first_visit) entry->second.current_customers = getCustomerKeys(rnd, taco_order_ramp(zone).maxcustomers);
    return entry->second;
}

}  // namespace

std::vector<std::string> getCustomerKeys(Random& rnd, int n) {
    return rnd.chooseNR(customer_ids(), n);
}

Census::Census(Inventory& inv, Random& rnd, const std::string& city_id, Zone zone)
    : towns_(inv.ensure<TownActionData>()), record_(record_of(*towns_, rnd, city_id, zone)) {
    mend();
}

void Census::mend() {
    std::vector<std::string>& keys = record_.current_customers;
    if (record_.dead) {
        std::vector<int>& dead = *record_.dead;
        dead.resize(std::min(dead.size(), keys.size()));
        // Goes backwards, so that an erased entry does not shift those still to be checked.
        for (std::size_t i = dead.size(); i-- > 0;) {
            if (dead[i] >= 1 && dead[i] <= kLastGraveWaypoint) continue;
            // Nobody lies nowhere: this one is among the living, who follow the dead.
            dead.erase(dead.begin() + static_cast<std::ptrdiff_t>(i));
            const auto key = keys.begin() + static_cast<std::ptrdiff_t>(i);
            // With keys A B C D and waypoints 3, 9, 5, B's 9 is out of range. The waypoints become
            // 3, 5 and the rotation gives A C B D: A and C keep their graves, and B heads the
            // living.
            std::rotate(key, key + 1, keys.begin() + std::ssize(dead) + 1);
        }
        for (std::size_t i = dead.size(); i-- > 0;) {
            // Unknown customers among the dead must go together with their waypoints. Left to the
            // erase_if below, their keys alone would vanish and the remaining graves would pass to
            // the wrong people.
            if (!find_customer(keys[i])) remove_grave(i);
        }
    }
    std::erase_if(keys, [](const std::string& key) { return !find_customer(key); });
    // A town with nobody left gets an empty list of dead rather than none.
    if (keys.empty()) record_.dead.emplace();
}

std::vector<Census::Grave> Census::graves() const {
    std::vector<Grave> found;
    if (!record_.dead) return found;
    // The number of graves found so far is also the index of the matching key.
    for (const int waypoint : *record_.dead) found.push_back({record_.current_customers[found.size()], waypoint});
    return found;
}

std::vector<std::string> Census::living() const {
    return {record_.current_customers.begin() + dead_count(), record_.current_customers.end()};
}

void Census::remove_living(const std::string& key) {
    std::vector<std::string>& keys = record_.current_customers;
    // The search starts behind the dead, so a grave is never taken for a living customer. A key
    // that isn't found changes nothing.
    const auto found = std::find(keys.begin() + dead_count(), keys.end(), key);
    if (found != keys.end()) keys.erase(found);
}

void Census::remove_grave(std::size_t index) {
    const auto offset = static_cast<std::ptrdiff_t>(index);
    record_.current_customers.erase(record_.current_customers.begin() + offset);
    record_.dead->erase(record_.dead->begin() + offset);
}

}  // namespace pellvane::town
