#include "autoplay/shopping.hpp"

#include "autoplay/last_boss.hpp"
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
#include "worldmap/trip_rules.hpp"

namespace pellvane::autoplay {

namespace {

/// How many orders the toppings should last: shops are a few towns apart.
constexpr double kOrdersAhead = 36;
/// Shares of full health missing.
constexpr double kRepairWhenMissing = 0.35;
constexpr double kRepairBeforeABoss = 0.1;
constexpr int kLeastPanelGain = 3000;
constexpr int kLeastShieldGain = 1500;
constexpr Zone kLateZone = Zone::G;
/// From here the launcher is worth more than the next truck: the garages met after it stock rockets.
constexpr Zone kRocketZone = Zone::E;
constexpr int kCashForToppings = 60;
/// Tanks beyond the one that this road needs that the cash should buy: the next town may have too few customers to pay
/// for its own. A pull at the slot machine leaves a tank more.
constexpr int kTanksAhead = 1;
constexpr int kTanksAheadOfAPull = 2;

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

bool stocks(const store::StoreView& garage, const std::string& id) {
    return std::ranges::count(garage.goods, id, &store::StoreView::Good::id) > 0;
}

bool fitted(Core& core, const char* id) {
    return std::ranges::count(get_current_truck_parts(core), id) > 0;
}

/// A good worth buying. One worth saving for keeps the scrap from anything further down the list while it is on the
/// shelves but out of reach.
struct Wish {
    std::string id;
    bool worth_saving_for = false;
};

/// A repair costs the same however little it mends, so it waits until much is missing, or until a boss is ahead.
bool repair_due(World& world) {
    Core& core = world.core;
    const double missing = 1 - core.inv.getItemCount("health") / get_current_max_health(core);
    const bool boss_ahead = trip_params(world, choose_road(world)).boss.has_value();
    return missing >= (boss_ahead ? kRepairBeforeABoss : kRepairWhenMissing);
}

/// Panels give the most health for the scrap, and the next repair mends them too.
void wish_panel(Core& core, const store::StoreView& garage, std::vector<Wish>& wishes) {
    const std::size_t before = wishes.size();
    for (const char* panel : {"panel-heavy", "panel-medium", "panel-light"}) {
        if (stocks(garage, panel) && gain_from(core, panel) >= kLeastPanelGain) wishes.push_back({panel});
    }
    if (wishes.size() > before) wishes.back().worth_saving_for = true;
}

/// Shields wear away for good, so they come last.
void wish_shields(Core& core, std::vector<Wish>& wishes) {
    for (const char* shield : {"insaneshield", "epicshield", "steelshield", "steeltires"}) {
        if (gain_from(core, shield) >= kLeastShieldGain) wishes.push_back({shield});
    }
}

/// Each missile takes a tenth of the last boss's health, for the price of a repair or two.
void wish_rockets(World& world, std::vector<Wish>& wishes) {
    if (world.zone() < kRocketZone) return;
    if (fitted(world.core, kRocketLauncher)) {
        wishes.push_back({store::kRockets});
    } else {
        wishes.push_back({kRocketLauncher, true});
    }
}

int price_of(const store::StoreView& garage, const std::string& id) {
    return std::ranges::find(garage.goods, id, &store::StoreView::Good::id)->price;
}

/// A new truck comes mended, but buying it ends the visit and drops the cart. So it goes first when the scrap covers
/// the panel wanted as well.
bool truck_first(Core& core, const store::StoreView& garage, const std::vector<Wish>& panels) {
    if (!garage.truck || !garage.cart.empty()) return false;
    const int panel = panels.empty() ? 0 : price_of(garage, panels.back().id);
    return core.inv.getWholeCount("scrap") >= garage.truck->price + panel;
}

bool last_trip_next(World& world) {
    return trip_params(world, choose_road(world)).final_level;
}

/// A cart of plating, shield, repair and rockets, and what it leaves the truck with.
struct Armament {
    std::vector<std::string> goods;
    int rockets = 0;
    int cost = 0;
    int spare = 0;  ///< Health and armour that the devil son's blows would leave.
};

/// Finds the cart that best outlasts the devil son: the truck's health and armour over what the son would take from
/// it, given the gun and the rockets.
class ArmamentPlanner {
public:
    ArmamentPlanner(Core& core, const store::StoreView& garage) : core_(core), garage_(garage) {}

    /// The one that leaves the most, the cheapest of those.
    Armament best() const {
        Armament best = with({}, 0);
        for (const std::string& panel : choices({"panel-heavy", "panel-medium", "panel-light"})) {
            for (const std::string& shield : choices({"insaneshield", "epicshield", "steelshield"})) {
                for (const bool repair : {false, true}) {
                    for (int rockets = 0; rockets <= rockets_room(); ++rockets) {
                        consider(goods_of({panel, shield, repair ? store::kToolkit : ""}), rockets, best);
                    }
                }
            }
        }
        return best;
    }

private:
    std::vector<std::string> choices(std::initializer_list<const char*> ids) const {
        std::vector<std::string> found{""};
        for (const char* id : ids) {
            if (available(id)) found.emplace_back(id);
        }
        return found;
    }

    bool available(const std::string& id) const { return stocks(garage_, id) && !store::garage_refusal(core_, {}, id); }

    int rockets_room() const {
        if (!fitted(core_, kRocketLauncher) || !available(store::kRockets)) return 0;
        return get_current_truck_data(core_).rocket_ammo - core_.inv.getWholeCount("rockets");
    }

    static std::vector<std::string> goods_of(std::initializer_list<std::string_view> ids) {
        std::vector<std::string> goods;
        for (const std::string_view id : ids) {
            if (!id.empty()) goods.emplace_back(id);
        }
        return goods;
    }

    void consider(std::vector<std::string> goods, int rockets, Armament& best) const {
        if (std::ranges::count(goods, store::kToolkit) > 0 && !available(store::kToolkit)) return;
        Armament armament = with(std::move(goods), rockets);
        const bool better = armament.spare > best.spare || (armament.spare == best.spare && armament.cost < best.cost);
        if (better && armament.cost <= core_.inv.getWholeCount("scrap")) best = std::move(armament);
    }

    Armament with(std::vector<std::string> goods, int rockets) const {
        int full = get_current_max_health(core_);
        int health = core_.inv.getWholeCount("health");
        int armor = core_.inv.getWholeCount("armor");
        int cost = rockets > 0 ? rockets * price_of(garage_, store::kRockets) : 0;
        bool repair = false;
        for (const std::string& id : goods) {
            cost += price_of(garage_, id);
            if (id == store::kToolkit) {
                repair = true;
            } else if (catalogue().at(id).health_item) {
                const int gain = gain_from(core_, id);
                full += gain;
                health += gain;
            } else {
                armor += gain_from(core_, id);
            }
        }
        const int spare = (repair ? full : health) + armor - toll_of_the_last_boss(core_, rockets);
        return {std::move(goods), rockets, cost, spare};
    }

    Core& core_;
    const store::StoreView& garage_;
};

/// The scrap is of no more use after the last trip, whose last boss only damage and endurance beat.
std::vector<Wish> arm_for_the_last_boss(Core& core, const store::StoreView& garage) {
    Armament armament = ArmamentPlanner(core, garage).best();
    std::vector<Wish> wishes;
    if (cart_of(garage).count(store::kRockets) < armament.rockets) wishes.push_back({store::kRockets, true});
    for (std::string& id : armament.goods) wishes.push_back({std::move(id), true});
    return wishes;
}

/// The most urgent first: what keeps the truck alive, then a new truck for its better gun, then the weapons that help
/// against bosses.
std::vector<Wish> garage_wishes(World& world, const store::StoreView& garage) {
    Core& core = world.core;
    std::vector<Wish> panels;
    wish_panel(core, garage, panels);
    if (truck_first(core, garage, panels)) return {{garage.truck->id}};
    if (last_trip_next(world)) return arm_for_the_last_boss(core, garage);
    std::vector<Wish> wishes;
    if (garage.truck && outgunned(core, world.get_city(choose_road(world).city).zone))
        wishes.push_back({garage.truck->id, true});
    if (repair_due(world)) wishes.push_back({store::kToolkit});
    wishes.insert(wishes.end(), panels.begin(), panels.end());
    wish_rockets(world, wishes);
    if (garage.truck) wishes.push_back({garage.truck->id, true});
    if (mount_is_free(core, kSupercharger)) wishes.push_back({kSupercharger});
    if (world.zone() >= kLateZone) wish_shields(core, wishes);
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

bool short_of_gas_money(World& world) {
    const int tanks = kTanksAhead + (needs_gas(world) ? 1 : 0);
    return world.core.inv.getWholeCount("cash") < tanks * tank_price(world);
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
    const int scrap = world.core.inv.getWholeCount("scrap");
    for (const Wish& wish : garage_wishes(world, garage)) {
        if (garage.truck && garage.truck->id == wish.id) {
            if (garage.truck->price <= scrap - garage.total) return wish.id;
        } else if (stocks(garage, wish.id)) {
            if (!store::garage_refusal(world.core, cart, wish.id)) return wish.id;
        } else {
            continue;
        }
        if (wish.worth_saving_for && !cart.holds(wish.id)) return std::nullopt;
    }
    return std::nullopt;
}

bool can_gamble_for_gas(World& world) {
    const Inventory& inv = world.core.inv;
    return needs_gas(world) && inv.getWholeCount("cash") < tank_price(world) &&
           inv.getWholeCount("scrap") >= store::cost_of_a_pull(Currency::scrap);
}

bool can_gamble(World& world) {
    const int reserve = (kTanksAheadOfAPull + (needs_gas(world) ? 1 : 0)) * tank_price(world) + kCashForToppings;
    return world.core.inv.getWholeCount("cash") >= reserve + store::cost_of_a_pull(Currency::cash);
}

}  // namespace pellvane::autoplay
