/*
 * Compares a taco's fillings with an order in two ways. The strict one subtracts the expected
 * portions from the actual ones, and a taco passes when nothing remains. The lenient one looks at
 * kinds alone, and picks the recipe whose look a folded taco takes.
 */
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
    // Indexing creates a zero for an ingredient the taco lacks, so a missing one goes negative.
    // With beef and onion ordered, a taco of two beef leaves beef 1 and onion -1; a foreign
    // filling keeps its whole count.
    for (const std::string& id : order.ingredients()) surplus[id] -= order.expected(id);
    std::erase_if(surplus, [](const auto& entry) { return entry.second == 0; });
    return surplus;
}

bool didPlayerScrewUpOrder(const std::vector<IngredientCounts>& tacos, CustomerOrder order) {
    for (const IngredientCounts& taco : tacos) {
        const auto match = std::ranges::find_if(order.recipes, [&](const auto& one) { return fills_order(taco, one); });
        if (match == order.recipes.end()) return true;
        // The order is a copy, so a filled recipe can be struck off, and a second identical taco
        // cannot claim it again. Recipes still left at the end do not count against the player.
        order.recipes.erase(match);
    }
    return false;
}

std::vector<const ItemDefinition*> getAllCorrectOrdersFromTaco(const IngredientCounts& taco, const OrderedTaco& order) {
    std::vector<const ItemDefinition*> recipes;
    if (resembles(taco, order)) recipes.push_back(order.recipe);
    for (const ItemDefinition* recipe : catalogue().getAllDefinitionsFromCategories({Category::taco_recipe})) {
        // Other recipes are tried without the order's holds, and skipping the ordered one keeps it
        // from being listed twice.
        if (recipe != order.recipe && resembles(taco, {.recipe = recipe})) recipes.push_back(recipe);
    }
    return recipes;
}

int getTotalMatchIngredientCountForTaco(const IngredientCounts& taco, const ItemDefinition& recipe) {
    const auto belongs = [&](const auto& filling) { return recipe.ingredients.contains(filling.first); };
    return static_cast<int>(std::ranges::count_if(taco, belongs));
}

int getTotalIngredientCountForTaco(const IngredientCounts& taco, const ItemDefinition& recipe) {
    int total = 0;
    for (const auto& [id, portions] : taco) {
        if (recipe.ingredients.contains(id)) total += portions;
    }
    return total;
}

const ItemDefinition& recognise_taco(const IngredientCounts& taco, const OrderedTaco& order) {
    const auto candidates = getAllCorrectOrdersFromTaco(taco, order);
    if (candidates.empty()) return catalogue().at("prepared_taco");
    const auto matches = [&](const ItemDefinition* one) { return getTotalMatchIngredientCountForTaco(taco, *one); };
    // max_element returns the first of equals, so the ordered recipe, when listed, wins a tie.
    return **std::ranges::max_element(candidates, {}, matches);
}

}  // namespace pellvane::kitchen
