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

/// Nobody orders a cheese taco without the cheese.
bool defines(const std::string& ingredient, const std::string& recipe_id) {
    if (ingredient == "cheese") return recipe_id == "cheesetaco";
    return ingredient == "mold" && (recipe_id == "moldtaco" || recipe_id == "fuzztaco");
}

bool can_hold(const CustomerOrder& order, const std::string& ingredient) {
    return catalogue().at(ingredient).itemType == ItemType::toppings && order.expected(ingredient) == 1 &&
           !defines(ingredient, order.recipe->id);
}

void add_extras(CustomerOrder& order, Random& rnd) {
    const auto ingredients = order.ingredients();
    const int draws = rnd(std::min(static_cast<int>(ingredients.size()), kMostExtras));
    for (int draw = 0; draw < draws; ++draw) order.extras.insert(rnd.pick(ingredients));
}

void try_to_add_hold(CustomerOrder& order, Random& rnd) {
    const auto ingredients = order.ingredients();
    for (std::size_t attempt = 0; attempt < kTriesPerIngredient * ingredients.size(); ++attempt) {
        const std::string ingredient = rnd.pick(ingredients);
        if (!can_hold(order, ingredient)) continue;
        order.holds.insert(ingredient);
        return;
    }
}

void add_holds(CustomerOrder& order, Random& rnd) {
    const int half = share_ceil(static_cast<int>(order.recipe->ingredients.size()), 1, 2);
    const int holds = rnd(std::min(half, kMostHolds));
    for (int hold = 0; hold < holds; ++hold) try_to_add_hold(order, rnd);
}

}  // namespace

int CustomerOrder::expected(const std::string& ingredient) const {
    if (!recipe->ingredients.contains(ingredient) || holds.contains(ingredient)) return 0;
    return extras.contains(ingredient) ? 2 : 1;
}

std::vector<std::string> CustomerOrder::ingredients() const {
    std::vector<std::string> ids;
    for (const auto& [id, portions] : recipe->ingredients) ids.push_back(id);
    return ids;
}

std::vector<std::string> CustomerOrder::meats() const {
    std::vector<std::string> ids = ingredients();
    std::erase_if(ids, [](const std::string& id) { return catalogue().at(id).itemType != ItemType::ingredients; });
    return ids;
}

CustomerOrder plain_order(std::string_view recipe_id) {
    return {.recipe = &catalogue().at(recipe_id)};
}

CustomerOrder generateFoodOrder(const OrderTable& table, const TacoOrderRamp& ramp, Random& rnd) {
    CustomerOrder order = plain_order(roll_for_taco(table, rnd).value_or(get_starting_tacos().front()));
    const bool wants_extras = rnd(0, 100) < ramp.mod_add_chance;
    const bool wants_holds = rnd(0, 100) < ramp.mod_sub_chance;
    if (order.recipe->ingredients.empty()) return order;
    if (wants_extras) add_extras(order, rnd);
    if (wants_holds) add_holds(order, rnd);
    return order;
}

int price_of(const CustomerOrder& order, const Prices& prices) {
    const int extras = static_cast<int>(order.extras.size());
    return prices.get_tacobuilder_price(order.recipe->id) + extras * prices.get_tacobuilder_extra_price(order.recipe->id);
}

int tip_for(int price) {
    return share_ceil(price, 1, 5);
}

}  // namespace pellvane::kitchen
