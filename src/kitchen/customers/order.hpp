#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/item_definition.hpp"
#include "core/ramps.hpp"

namespace pellvane {
class Prices;
}

namespace pellvane::kitchen {

/// What the customer at the window wants: one taco, perhaps with changes to its recipe.
struct CustomerOrder {
    const ItemDefinition* recipe = nullptr;
    std::set<std::string> extras;  ///< Wanted twice.
    std::set<std::string> holds;   ///< To be left out.

    bool hasModifications() const { return !extras.empty() || !holds.empty(); }
    /// How many of an ingredient belong in the taco.
    int expected(const std::string& ingredient) const;
    /// The recipe's ingredients, held ones too.
    std::vector<std::string> ingredients() const;
    std::vector<std::string> meats() const;
};

CustomerOrder plain_order(std::string_view recipe_id);
/// Draws a recipe from the table, whether or not the player can make it, and changes by the ramp's chances. Where there
/// is no table, people want the starting recipe.
CustomerOrder generateFoodOrder(const OrderTable& table, const TacoOrderRamp& ramp, Random& rnd);

/// The recipe's price and a charge for each extra.
int price_of(const CustomerOrder& order, const Prices& prices);
/// What a happy customer adds: a fifth, rounded up.
int tip_for(int price);

}  // namespace pellvane::kitchen
