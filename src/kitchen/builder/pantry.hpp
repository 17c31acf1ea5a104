#pragma once

#include "engine/motion/signal.hpp"
#include "kitchen/customers/judging.hpp"

namespace pellvane {
class Inventory;
}

namespace pellvane::kitchen {

/// The meats and toppings of one visit. An ingredient leaves its tray when it is picked up, but leaves the visit's
/// totals, and with them the inventory, only in a taco that a customer keeps. Ids that were not held at the start are
/// ignored.
class Pantry {
public:
    explicit Pantry(Inventory& inv);

    /// Whether it was held at the start, even at a count of 0.
    bool stocks(const std::string& id) const { return stock_.contains(id); }
    int getTrayCount(const std::string& id) const { return stocks(id) ? stock_.at(id).in_tray : 0; }
    int total(const std::string& id) const { return stocks(id) ? stock_.at(id).total : 0; }
    bool lacks_something_for(const CustomerOrder& order) const;

    void updateTrayCount(const std::string& id, int delta);
    void sell(const IngredientCounts& taco);
    /// A complainer's taco goes back into the trays.
    void take_back(const IngredientCounts& taco);
    /// Writes the totals into the inventory, and saves it.
    void saveOffIngredientChanges();

    Signal<> trays_changed;

private:
    struct Stock {
        int in_tray = 0;
        int total = 0;
    };

    void add_to_totals(const IngredientCounts& taco, int sign);

    Inventory& inv_;
    std::map<std::string, Stock> stock_;
};

}  // namespace pellvane::kitchen
