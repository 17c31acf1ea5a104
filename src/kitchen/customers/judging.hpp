#pragma once

#include <map>
#include <string>

#include "kitchen/customers/order.hpp"

namespace pellvane::kitchen {

/// Portions by item id. A taco is judged by its fillings alone: the tortilla is never among them.
using IngredientCounts = std::map<std::string, int>;

/// How a taco differs from the order: negative for what is missing, positive for what is too much. What is right has
/// no entry, so the right taco leaves it empty.
IngredientCounts leftovers(const IngredientCounts& taco, const OrderedTaco& order);

inline bool fills_order(const IngredientCounts& taco, const OrderedTaco& order) {
    return leftovers(taco, order).empty();
}

/// Whether some taco is not what was ordered. They may come in any order, but each ordered recipe is good for only one.
bool didPlayerScrewUpOrder(const std::vector<IngredientCounts>& tacos, CustomerOrder order);

/// The recipes of the catalogue that have just the taco's kinds of filling, in whatever amounts. The ordered recipe
/// may lack what the order holds, and comes first.
std::vector<const ItemDefinition*> getAllCorrectOrdersFromTaco(const IngredientCounts& taco, const OrderedTaco& order);
/// How many of the recipe's kinds of ingredient the taco holds.
int getTotalMatchIngredientCountForTaco(const IngredientCounts& taco, const ItemDefinition& recipe);
/// How many portions of them it holds.
int getTotalIngredientCountForTaco(const IngredientCounts& taco, const ItemDefinition& recipe);

/// What a folded taco looks like: the closest of those recipes, the first in a tie, or else the nameless
/// "prepared_taco".
const ItemDefinition& recognise_taco(const IngredientCounts& taco, const OrderedTaco& order);

}  // namespace pellvane::kitchen
