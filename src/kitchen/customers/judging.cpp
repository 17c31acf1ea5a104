#include "kitchen/customers/judging.hpp"

#include <algorithm>

#include "core/catalogue.hpp"

namespace pellvane::kitchen {
namespace {

/// Amounts aside, nothing is missing and nothing is foreign.
bool resembles(const IngredientCounts& taco, const OrderedTaco& order) {
    const auto belongs = [&](const auto& filling) { return order.recipe->ingredients.contains(filling.first); };
    const auto accounted_for = [&](const std::string& id) { return taco.contains(id) || order.holds.contains(id); };
    return std::ranges::all_of(taco, belongs) && std::ranges::all_of(order.ingredients(), accounted_for);
}

}  // namespace

IngredientCounts leftovers(const IngredientCounts& taco, const OrderedTaco& order) {
    IngredientCounts surplus = taco;
    for (const std::string& id : order.ingredients()) surplus[id] -= order.expected(id);
    std::erase_if(surplus, [](const auto& entry) { return entry.second == 0; });
    return surplus;
}

bool didPlayerScrewUpOrder(const std::vector<IngredientCounts>& tacos, CustomerOrder order) {
    for (const IngredientCounts& taco : tacos) {
        const auto match = std::ranges::find_if(order.recipes, [&](const auto& one) { return fills_order(taco, one); });
        if (match == order.recipes.end()) return true;
        order.recipes.erase(match);
    }
    return false;
}

const ItemDefinition& recognise_taco(const IngredientCounts& taco, const OrderedTaco& order) {
    // Every recipe that the taco resembles holds all of its fillings, so none is a closer match than the first.
    if (resembles(taco, order)) return *order.recipe;
    for (const ItemDefinition* recipe : catalogue().getAllDefinitionsFromCategories({Category::taco_recipe})) {
        if (resembles(taco, {.recipe = recipe})) return *recipe;
    }
    return catalogue().at("prepared_taco");
}

}  // namespace pellvane::kitchen
