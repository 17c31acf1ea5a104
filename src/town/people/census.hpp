#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kinds.hpp"
#include "core/records.hpp"

namespace pellvane {
class Inventory;
class Random;
}  // namespace pellvane

namespace pellvane::town {

/// `n` roster keys in random order, none twice before all have been used.
std::vector<std::string> getCustomerKeys(Random& rnd, int n);

/// A city's saved record, changed in place: who lives there, and who lies dead where. Once the game has been erased it
/// goes on working on a record that is no longer the inventory's.
class Census {
public:
    /// Peoples a city that has no record yet, and drops from a saved one what makes no sense.
    Census(Inventory& inv, Random& rnd, const std::string& city_id, Zone zone);

    struct Grave {
        std::string key;
        int waypoint = 0;
    };

    std::vector<Grave> graves() const;
    std::vector<std::string> living() const;

    void add_living(std::string key) { record_.current_customers.push_back(std::move(key)); }
    /// Never takes the key of a skeleton of the same character.
    void remove_living(const std::string& key);
    /// By its place in `graves`.
    void remove_grave(std::size_t index);

    bool raid_beaten() const { return record_.action_complete; }
    void set_raid_beaten() { record_.action_complete = true; }

private:
    std::ptrdiff_t dead_count() const { return record_.dead ? std::ssize(*record_.dead) : 0; }
    void mend();

    std::shared_ptr<TownActionData> towns_;
    TownRecord& record_;
};

}  // namespace pellvane::town
