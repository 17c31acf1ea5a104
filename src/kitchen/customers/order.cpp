/*
 * Rolls a customer's order and prices it. generateFoodOrder draws distinct recipes, and
 * with_changes may mark ingredients of each as extra or held. expected() turns those marks into
 * portions: 0 for a held or foreign ingredient, 2 for an extra, 1 otherwise. No ingredient is
 * generated as both extra and held, which depends on the extras being added first.
 */
#include "kitchen/customers/order.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/numbers.hpp"
#include "core/prices.hpp"
#include "core/random.hpp"

namespace pellvane::kitchen {
namespace {

constexpr int kMostExtras = 3;
constexpr int kMostHolds = 3;
constexpr int kTriesPerIngredient = 3;
constexpr int kMostRerolls = 500;

/// Nobody orders a cheese taco without the cheese.
bool defines(const std::string& ingredient, const std::string& recipe_id) {
    if (ingredient == "cheese") return recipe_id == "cheesetaco";
    return ingredient == "mold" && (recipe_id == "moldtaco" || recipe_id == "fuzztaco");
}

bool can_hold(const OrderedTaco& order, const std::string& ingredient) {
    // One expected portion rules out both extras, which expect 2, and ingredients already held,
    // which expect 0.
    return catalogue().at(ingredient).itemType == ItemType::toppings && order.expected(ingredient) == 1 &&
           !defines(ingredient, order.recipe->id);
}

void add_extras(OrderedTaco& order, Random& rnd) {
    const auto ingredients = order.ingredients();
    const int draws = rnd(std::min(static_cast<int>(ingredients.size()), kMostExtras));
    // Picks can repeat, and the set swallows repeats: draws of beef, onion and beef make two
    // extras.
    for (int draw = 0; draw < draws; ++draw) order.extras.insert(rnd.pick(ingredients));
}

void try_to_add_hold(OrderedTaco& order, Random& rnd) {
    const auto ingredients = order.ingredients();
    // Bounded, since there may be nothing left that can be held: with four ingredients it gives up
    // after 12 tries and adds no hold.
    for (std::size_t attempt = 0; attempt < kTriesPerIngredient * ingredients.size(); ++attempt) {
        const std::string ingredient = rnd.pick(ingredients);
        if (!can_hold(order, ingredient)) continue;
        order.holds.insert(ingredient);
        return;
    }
}

void add_holds(OrderedTaco& order, Random& rnd) {
    const int half = share_ceil(static_cast<int>(order.recipe->ingredients.size()), 1, 2);
    const int holds = rnd(std::min(half, kMostHolds));
    for (int hold = 0; hold < holds; ++hold) try_to_add_hold(order, rnd);
}

OrderedTaco with_changes(OrderedTaco taco, const TacoOrderRamp& ramp, Random& rnd) {
    const bool wants_extras = rnd(0, 100) < ramp.mod_add_chance;
    const bool wants_holds = rnd(0, 100) < ramp.mod_sub_chance;
    // add_extras and add_holds pick from the recipe's ingredients, so a recipe without any has to
    // leave here.
    if (taco.recipe->ingredients.empty()) return taco;
    if (wants_extras) add_extras(taco, rnd);
    if (wants_holds) add_holds(taco, rnd);
    return taco;
}

}  // namespace

int OrderedTaco::expected(const std::string& ingredient) const {
    if (!recipe->ingredients.contains(ingredient) || holds.contains(ingredient)) return 0;
    return extras.contains(ingredient) ? 2 : 1;
}

std::vector<std::string> OrderedTaco::ingredients() const {
    std::vector<std::string> ids;
    for (const auto& [id, portions] : recipe->ingredients) ids.push_back(id);
    return ids;
}

CustomerOrder::ChangeCounts CustomerOrder::getOrderExtraAndHoldCounts() const {
    ChangeCounts counts;
    for (const OrderedTaco& taco : recipes) {
        counts.extras += taco.extras.size();
        counts.holds += taco.holds.size();
    }
    return counts;
}

bool CustomerOrder::hasModifications() const {
    const auto [extras, holds] = getOrderExtraAndHoldCounts();
    return extras + holds > 0;
}

std::vector<std::string> CustomerOrder::ingredients(std::optional<ItemType> type) const {
    std::set<std::string> ids;
    for (const OrderedTaco& taco : recipes) {
        for (const std::string& id : taco.ingredients()) {
            if (!type || catalogue().at(id).itemType == type) ids.insert(id);
        }
    }
    return {ids.begin(), ids.end()};
}

OrderedTaco plain_taco(std::string_view recipe_id) {
    return {.recipe = &catalogue().at(recipe_id)};
}

CustomerOrder generateFoodOrder(const OrderTable& table, const TacoOrderRamp& ramp, Random& rnd) {
    CustomerOrder order;
    // Only duplicates use up rerolls, and the 500 are shared by the whole order. If the table
    // offers a single recipe and maxorder is 2, the loop ends with one taco.
    for (int rerolls = 0; std::ssize(order.recipes) < ramp.maxorder && rerolls < kMostRerolls;) {
        // value_or evaluates its fallback every time, so the list of starting tacos must not be
        // empty even where the table yields a recipe.
        const OrderedTaco taco = plain_taco(roll_for_taco(table, rnd).value_or(get_starting_tacos().front()));
        if (std::ranges::count(order.recipes, taco.recipe, &OrderedTaco::recipe) > 0) {
            ++rerolls;
        } else {
            order.recipes.push_back(with_changes(taco, ramp, rnd));
        }
    }
    return order;
}

int price_of(const CustomerOrder& order, const Prices& prices) {
    int price = 0;
    for (const OrderedTaco& taco : order.recipes) {
        price += prices.get_tacobuilder_price(taco.recipe->id);
        // The charge depends on the recipe, not on the ingredient doubled, and holds take nothing
        // off: a taco at 10 with two extras at 3 costs 16.
        price += static_cast<int>(taco.extras.size()) * prices.get_tacobuilder_extra_price(taco.recipe->id);
    }
    return price;
}

int tip_for(int price) {
    // A price of 11 gives 2.2, and so a tip of 3.
    return share_ceil(price, 1, 5);
}

}  // namespace pellvane::kitchen
