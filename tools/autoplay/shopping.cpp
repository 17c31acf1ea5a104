#include "autoplay/shopping.hpp"

#include "autoplay/route.hpp"
#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/ramps.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck_data.hpp"
#include "road/truck/upgrades.hpp"
#include "stores/rules/garage_rules.hpp"
#include "stores/rules/shop_rules.hpp"
#include "stores/slots/scoring.hpp"
#include "stores/stock/garage_stock.hpp"
#include "town/street/gas_pump.hpp"
#include "world/world.hpp"

namespace pellvane::autoplay {

namespace {

/// How many orders the toppings should last: shops are a few towns apart.
constexpr double kOrdersAhead = 36;
/// Of full health. A repair costs little beside what it saves.
constexpr double kRepairBelow = 0.9;
constexpr int kLeastPanelGain = 3000;
constexpr int kLeastShieldGain = 1500;
constexpr Zone kLateZone = Zone::G;
constexpr int kCashForToppings = 60;

struct Dish {
    const ItemDefinition& recipe;
    double share;  ///< Of all orders.
};

std::vector<Dish> menu(World& world) {
    const OrderTable table = world.location() == starting_city ? start_order_table() : order_table(world.zone());
    double total = 0;
    for (const OrderChance& entry : table) total += entry.chance;
    std::vector<Dish> dishes;
    for (const auto& [name, chance] : table) dishes.push_back({catalogue().at(name), chance / total});
    return dishes;
}

bool holds_all(const Inventory& inv, const Dish& dish, ItemType kind) {
    return std::ranges::all_of(dish.recipe.ingredients | std::views::keys, [&](const std::string& id) {
        return catalogue().at(id).itemType != kind || inv.getWholeCount(id) > 0;
    });
}

double toppings_wanted(World& world, const std::string& id) {
    double share = 0;
    for (const Dish& dish : menu(world)) {
        const bool has_meat = holds_all(world.core.inv, dish, ItemType::ingredients);
        if (has_meat && dish.recipe.ingredients.contains(id)) share += dish.share;
    }
    return share * kOrdersAhead;
}

store::Cart cart_of(const store::StoreView& view) {
    store::Cart cart;
    for (const auto& [id, count] : view.cart) {
        for (int i = 0; i < count; ++i) cart.add(id);
    }
    return cart;
}

/// Health or armour that the part has over the one that it would replace.
int gain_from(Core& core, const std::string& id) {
    const auto worth = [](const ItemDefinition& part) { return part.stats.health + part.stats.armor; };
    const auto old = store::part_replaced_by(core, id);
    if (!old) return worth(catalogue().at(id));
    const auto worn = core.inv.getItem(*old);
    const ItemDefinition& fitted = catalogue().at(*old);
    return worth(catalogue().at(id)) - (worn && !fitted.health_item ? worn->current_armor : worth(fitted));
}

bool mount_is_free(Core& core, const char* id) {
    return !store::part_replaced_by(core, id).has_value();
}

/// What adds health or armour, the best first.
void wish_protection(Core& core, std::vector<std::string>& wishes) {
    const auto wish_part = [&](const char* id, int least_gain) {
        if (gain_from(core, id) >= least_gain) wishes.emplace_back(id);
    };
    for (const char* panel : {"panel-heavy", "panel-medium", "panel-light"}) wish_part(panel, kLeastPanelGain);
    for (const char* shield : {"insaneshield", "epicshield", "steelshield", "steeltires"}) {
        wish_part(shield, kLeastShieldGain);
    }
}

/// The most urgent first. Early on a new truck, with its better gun, comes first; late in the game what lets the
/// truck last through the last boss.
std::vector<std::string> garage_wishes(World& world, const store::StoreView& garage) {
    Core& core = world.core;
    const bool late = world.zone() >= kLateZone;
    std::vector<std::string> wishes;
    if (garage.truck && !late) wishes.push_back(garage.truck->id);
    if (core.inv.getItemCount("health") < kRepairBelow * get_current_max_health(core)) {
        wishes.emplace_back(store::kToolkit);
    }
    wish_protection(core, wishes);
    if (garage.truck && late) wishes.push_back(garage.truck->id);
    wishes.emplace_back(kRocketLauncher);
    if (mount_is_free(core, kSupercharger)) wishes.emplace_back(kSupercharger);
    const bool launcher = std::ranges::count(get_current_truck_parts(core), kRocketLauncher) > 0;
    if (launcher && late) wishes.emplace_back(store::kRockets);
    return wishes;
}

}  // namespace

double share_of_orders_in_stock(World& world) {
    const Inventory& inv = world.core.inv;
    double share = 0;
    for (const Dish& dish : menu(world)) {
        if (holds_all(inv, dish, ItemType::ingredients) && holds_all(inv, dish, ItemType::toppings))
            share += dish.share;
    }
    return share;
}

int tank_price(World& world) {
    return town::pump_price(world.zone(), get_current_truck_data(world.core).gas);
}

bool needs_gas(World& world) {
    const int wanted = std::min(choose_road(world).gas, get_current_truck_data(world.core).gas);
    return world.core.inv.getItemCount("gas") < wanted;
}

std::optional<std::string> next_topping(World& world, const store::StoreView& shop, int budget) {
    const store::Cart cart = cart_of(shop);
    std::optional<std::string> scarcest;
    double lowest_cover = 1;
    for (const auto& [id, price] : shop.goods) {
        if (shop.total + price > budget || store::shop_refusal(world.core, cart, id, false)) continue;
        const double wanted = toppings_wanted(world, id);
        const double held = world.core.inv.getItemCount(id) + cart.count(id);
        if (held >= lowest_cover * wanted) continue;
        lowest_cover = held / wanted;
        scarcest = id;
    }
    return scarcest;
}

std::optional<std::string> next_garage_good(World& world, const store::StoreView& garage) {
    const store::Cart cart = cart_of(garage);
    for (const std::string& id : garage_wishes(world, garage)) {
        if (garage.truck && garage.truck->id == id) {
            if (garage.truck->price <= world.core.inv.getWholeCount("scrap")) return id;
        } else if (std::ranges::count(garage.goods, id, &store::StoreView::Good::id) > 0) {
            if (!store::garage_refusal(world.core, cart, id)) return id;
        }
    }
    return std::nullopt;
}

bool can_gamble(World& world) {
    const int reserve = (needs_gas(world) ? 2 : 1) * tank_price(world) + kCashForToppings;
    return world.core.inv.getWholeCount("cash") >= reserve + store::cost_of_a_pull(Currency::cash);
}

}  // namespace pellvane::autoplay
