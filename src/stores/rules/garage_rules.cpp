/*
 * Decides what may join the garage's cart, what it costs, and what buying does to the truck.
 * garage_refusal answers for one more good at a time, handing over to a check for that kind of
 * good; pay_garage then charges the whole cart and applies it line by line. Mount points tie the
 * two together: two parts for the same one conflict in the cart, while on the truck the new part
 * takes the old one's place. buy_truck works without a cart and charges on its own.
 */
#include "stores/rules/garage_rules.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/numbers.hpp"
#include "progress/progress.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck_data.hpp"
#include "stores/stock/garage_stock.hpp"

namespace pellvane::store {
namespace {

constexpr int kLeastRepairPrice = 35;
constexpr int kHealthPerToolkit = 1000;
constexpr double kPropaneFullAbove = 0.8;

// What a new weapon comes loaded with.
constexpr int kFreeRockets = 2;
constexpr int kLauncherStore = 10;
constexpr int kRocketTruckStore = 20;
constexpr int kFreePropane = 300;

using Refusal = std::optional<std::string>;

// An unknown id and an item without action parameters both count as having no mount point.
std::optional<MountPoint> mount_point_of(std::string_view id) {
    const ItemDefinition* item = catalogue().find(id);
    if (!item || !item->action_params) return std::nullopt;
    return item->action_params->mount_point;
}

bool truck_has(Core& core, std::string_view part) {
    return std::ranges::count(get_current_truck_parts(core), part) > 0;
}

bool is_gun(const Core& core, std::string_view id) {
    return core.weapons.get_weapon_data(id) != nullptr;
}

Refusal refuse_propane(Core& core, const Cart& cart) {
    // Fitting the flamethrower sets the propane by itself, so none is sold beside it.
    if (cart.holds("flamethrower")) return "#rovaz-dont-need";
    if (!truck_has(core, "flamethrower")) return "#rovaz-no-flamethrower";
    const int capacity = get_current_truck_data(core).propane_ammo;
    // Above 80% counts as full: with room for 300, a player holding 240 can still buy, and one
    // holding 241 cannot.
    if (core.inv.getItemCount("propane") > kPropaneFullAbove * capacity) return "#rovaz-propane-max";
    return std::nullopt;
}

Refusal refuse_rocket(Core& core, const Cart& cart) {
    // Rockets in the cart count as if already loaded: with 7 held and 3 picked, a truck that takes
    // 10 refuses the next.
    const int rockets = core.inv.getWholeCount("rockets") + cart.count(kRockets);
    if (rockets >= get_current_truck_data(core).rocket_ammo) return "#rovaz-rocket-max";
    return std::nullopt;
}

// A repair is refused only at full health. The reason then depends on the armor: if it is worn but
// not gone, it gets a line of its own.
Refusal refuse_repair(Core& core) {
    if (core.inv.getItemCount("health") < get_current_max_health(core)) return std::nullopt;
    const auto armor = core.inv.getItem("armor");
    return armor && armor->count > 0 && armor->count < armor->max ? "#rovaz-no-fix-armor" : "#rovaz-no-fix";
}

Refusal refuse_part(Core& core, const Cart& cart, std::string_view id) {
    const auto mount = mount_point_of(id);
    if (!mount) return std::nullopt;
    const auto conflicts = [&](const Cart::Line& line) { return mount_point_of(line.id) == mount; };
    if (std::ranges::any_of(cart.lines(), conflicts)) return "#rovaz-conflict-cart";
    if (truck_has(core, id)) return "#rovaz-already-have";
    return std::nullopt;
}

Refusal refuse_good(Core& core, const Cart& cart, std::string_view id) {
    if (id == kPropane) return refuse_propane(core, cart);
    if (id == kRockets) return refuse_rocket(core, cart);
    if (id == kToolkit) return refuse_repair(core);
    return refuse_part(core, cart, id);
}

void take_off(Core& core, const std::string& part) {
    CurrentTruck& truck = *core.inv.ensure<CurrentTruck>();
    std::erase(truck.parts, part);
    const auto tip = parse_enum<UpgradeTip>(part);
    // Only an entry still at false goes, so one marked true is kept, and fitting the part again
    // does not reset it. A part without a tip matches no entry.
    std::erase_if(truck.upgrade_tutorial, [&](const auto& entry) { return entry.first == tip && !entry.second; });
    core.inv.removeItem(part);
}

void fit_upgrade(Core& core, const std::string& id) {
    CurrentTruck& truck = *core.inv.ensure<CurrentTruck>();
    if (const auto tip = parse_enum<UpgradeTip>(id)) truck.upgrade_tutorial.try_emplace(*tip, false);
    // Asked before the new part joins the list, where the search could find it instead of the old
    // one. The name given is a copy, so it outlasts the erasing in take_off.
    if (const auto old = part_replaced_by(core, id)) take_off(core, *old);
    if (id == "rocketlauncher") {
        const int most = truck.type == "truck-rocket" ? kRocketTruckStore : kLauncherStore;
        // The free rockets stop at the limit: with a plain launcher, 9 held become 10, not 11.
        core.inv.setItemCount("rockets", std::min(core.inv.getWholeCount("rockets") + kFreeRockets, most));
    }
    if (id == "flamethrower") core.inv.setItemCount("propane", kFreePropane);
    truck.parts.push_back(id);
    core.inv.addItem(id);
}

/// Gives the name that the purchase is reported under.
std::string apply_good(World& world, const Cart::Line& line) {
    Core& core = world.core;
    const std::string& id = line.id;
    if (id == kPropane) {
        core.inv.setItemCount("propane", get_current_truck_data(core).propane_ammo);
        return id;
    }
    if (id == kRockets) {
        core.inv.addItem("rockets", line.count);
        return id;
    }
    if (is_gun(core, id)) {
        set_current_truck_weapon(core, id);
        return world.kit.strings.getStringEN("#gun-" + id);
    }
    const ItemDefinition& part = catalogue().at(id);
    part.health_item ? set_truck_plating(core, id) : fit_upgrade(core, id);
    return world.kit.strings.getStringEN(part.name);
}

}  // namespace

int toolkit_price(Core& core) {
    const int price = core.prices.get_garage_price(kToolkit);
    // The price follows the truck's max health, but a share of 28, say, is still charged as 35.
    return std::max(share_floor(price, get_current_max_health(core), kHealthPerToolkit), kLeastRepairPrice);
}

int garage_price(Core& core, std::string_view id) {
    return id == kToolkit ? toolkit_price(core) : core.prices.get_garage_price(id);
}

int garage_total(Core& core, const Cart& cart) {
    int total = 0;
    for (const auto& [id, count] : cart.lines()) total += garage_price(core, id) * count;
    return total;
}

Refusal garage_refusal(Core& core, const Cart& cart, const std::string& id) {
    if (cart.kinds() >= max_garage_purchases) return "#rovaz-max-items";
    if (id != kRockets && cart.holds(id)) return "#rovaz-limit";
    if (auto refusal = refuse_good(core, cart, id)) return refusal;
    // A sum equal to the scrap held still passes: 60 in the cart, a price of 40 and 100 scrap.
    if (garage_total(core, cart) + garage_price(core, id) > core.inv.getWholeCount("scrap")) return kNotEnoughScrap;
    return std::nullopt;
}

std::optional<std::string> part_replaced_by(Core& core, std::string_view id) {
    const auto mount = mount_point_of(id);
    for (const std::string& part : get_current_truck_parts(core)) {
        if (mount && mount_point_of(part) == mount) return part;
    }
    return std::nullopt;
}

// Does not look at the scrap held or at conflicts again, so each good must have passed
// garage_refusal when it was added.
bool pay_garage(World& world, const Cart& cart) {
    Core& core = world.core;
    const bool gun = std::ranges::any_of(cart.lines(), [&](const Cart::Line& line) { return is_gun(core, line.id); });
    // With a gun at 200 and a toolkit at 50 in the cart, the total of 250 loses the toolkit's 50,
    // and 200 is charged.
    const bool repair = cart.holds(kToolkit);
    // A gun comes with a free repair. The bill comes first, because a new panel would raise the repair's price.
    core.inv.addItem("scrap", -(garage_total(core, cart) - (gun && repair ? toolkit_price(core) : 0)));
    for (const Cart::Line& line : cart.lines()) {
        if (line.id != kToolkit) world.progress.analyze.bought(apply_good(world, line), line.count);
    }
    core.inv.write();
    return gun || repair;
}

void buy_truck(World& world, const std::string& truck_id) {
    Core& core = world.core;
    core.inv.addItem("scrap", -core.prices.get_garage_price(truck_id));
    CurrentTruck& truck = *core.inv.ensure<CurrentTruck>();
    // Set before the data and the max health are read below, so that these are the new truck's.
    truck.type = truck_id;
    Achievements& achievements = world.progress.game_connect;
    if (const auto owning = achievements.get_truck_achievement(truck_id)) achievements.set_progress(*owning, 100);

    const TruckData& data = get_current_truck_data(core);
    core.inv.setItemCount("health", get_current_max_health(core));
    // Gas is cut to the new tank but not topped up: in a tank of 8, 12 held become 8, and 5 stay
    // 5.
    if (core.inv.getItemCount("gas") > data.gas) core.inv.setItemCount("gas", data.gas);
    const WeaponRecord* gun = core.weapons.get_weapon_data(data.weapon);
    if (gun && gun->automatic && !core.settings.full_auto) {
        truck.upgrade_tutorial.try_emplace(UpgradeTip::automatic, false);
    }
    core.inv.write();
}

}  // namespace pellvane::store
