#pragma once

#include <string_view>

#include "core/settings.hpp"

namespace pellvane {

class Log;

/// What things cost at the difficulty chosen at the moment of asking. An id without a price is logged and costs 9999.
class Prices {
public:
    Prices(const Settings& settings, Log& log) : settings_(settings), log_(log) {}

    /// In cash: toppings, "gas" and "golden-fan".
    int get_shop_price(std::string_view id) const;
    /// In cash: what a customer pays for a recipe, by the recipe's id...
    int get_tacobuilder_price(std::string_view recipe_id) const;
    /// ...and on top for each extra ingredient, whatever the difficulty.
    int get_tacobuilder_extra_price(std::string_view recipe_id) const;
    /// In scrap: parts, goods, trucks and guns.
    int get_garage_price(std::string_view id) const;

private:
    int missing(std::string_view key) const;

    const Settings& settings_;
    Log& log_;
};

/// A full tank at the town's pump, in cash, whatever the difficulty.
int gas_price(Zone zone);

}  // namespace pellvane
