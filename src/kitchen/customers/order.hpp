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

/// One taco of an order, perhaps with changes to its recipe.
struct OrderedTaco {
    const ItemDefinition* recipe = nullptr;
    std::set<std::string> extras;  ///< Wanted twice.
    std::set<std::string> holds;   ///< To be left out.

    /// How many of an ingredient belong in the taco.
    int expected(const std::string& ingredient) const;
    /// The recipe's ingredients, held ones too.
    std::vector<std::string> ingredients() const;
};

/// What the customer at the window wants. No recipe comes twice, and the zones' ramps all ask for just one.
struct CustomerOrder {
    std::vector<OrderedTaco> recipes;

    struct ChangeCounts {
        std::size_t extras = 0;
        std::size_t holds = 0;
    };

    /// Distinct ingredients, summed over the recipes.
    ChangeCounts getOrderExtraAndHoldCounts() const;
    bool hasModifications() const;
    /// Of all its recipes, each once; with a type, only the meats or only the toppings.
    std::vector<std::string> ingredients(std::optional<ItemType> type = {}) const;
};

OrderedTaco plain_taco(std::string_view recipe_id);
/// Draws recipes from the table, whether or not the player can make them, and changes by the ramp's chances. Where
/// there is no table, people want the starting recipe.
CustomerOrder generateFoodOrder(const OrderTable& table, const TacoOrderRamp& ramp, Random& rnd);

/// Each recipe's price, and a charge for each extra.
int price_of(const CustomerOrder& order, const Prices& prices);
/// What a happy customer adds: a fifth, rounded up.
int tip_for(int price);

}  // namespace pellvane::kitchen
