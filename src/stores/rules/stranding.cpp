/*
 * Finds out whether the player can still get on from this city, and collects the price of the one
 * rescue. The ways out are tried in a fixed order and the first that applies decides the answer,
 * so the rescue is reached only when the others have failed.
 */
#include "stores/rules/stranding.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck_data.hpp"
#include "stores/slots/scoring.hpp"

namespace pellvane::store {
namespace {

constexpr int kRescuePrice = 10;  // Condiments.
constexpr int kRoadsideMarkup = 70;
constexpr int kSmallTank = 3;
constexpr int kScrapForSlots = 5;

bool town_is_empty(World& world) {
    // A city without a record counts as still having customers, so the player is not stranded
    // there.
    const auto data = world.core.inv.getItem<TownActionData>();
    if (!data) return false;
    const auto town = data->towns.find(world.get_city_id());
    if (town == data->towns.end()) return false;
    const TownRecord& people = town->second;
    return (people.dead ? people.dead->size() : 0) >= people.current_customers.size();
}

bool can_drive_on(World& world) {
    const double gas = world.core.inv.getItemCount("gas");
    return std::ranges::any_of(world.get_current_city_data().connect,
                               [&](const Link& road) { return road.gas <= gas; });
}

bool can_buy_gas(World& world) {
    int price = gas_price(world.zone());
    // The third is rounded down to a whole number: a price of 10 becomes 13 for the larger tank.
    if (get_current_truck_data(world.core).gas > kSmallTank) price += price / 3;
    return world.core.inv.getItemCount("cash") > price;
}

bool can_play_slots(const Inventory& inv, Currency stake) {
    return inv.getWholeCount("scrap") >= kScrapForSlots && inv.getWholeCount(name_of(stake)) >= cost_of_a_pull(stake);
}

Inventory::ItemList condiments(const Inventory& inv) {
    return inv.getItemsFromFilter(
        [](const Item& item) { return item.data.itemType == ItemType::toppings && item.count >= 1; });
}

}  // namespace

Stranding check_is_player_screwed(World& world, std::optional<Currency> slot_stake) {
    Inventory& inv = world.core.inv;
    if (!town_is_empty(world) || can_drive_on(world) || can_buy_gas(world)) return Stranding::none;
    if (inv.getWholeCount("scrap") >= kRoadsideMarkup + gas_price(world.zone())) return Stranding::enough_scrap;
    if (slot_stake && can_play_slots(inv, *slot_stake)) return Stranding::play_slots;
    if (inv.ensure<SavedPlayerOnce>()->saved) return Stranding::already_helped;

    int held = 0;
    for (const auto& condiment : condiments(inv)) held += inv.getWholeCount(condiment->data.id);
    return held < kRescuePrice ? Stranding::too_few_condiments : Stranding::rescue;
}

void pay_for_rescue(Core& core) {
    for (int taken = 0; taken < kRescuePrice; ++taken) {
        // Listed afresh for each one taken, so that a condiment that has run out cannot be picked.
        // The list does not run empty if check_is_player_screwed has just given `rescue`, which
        // takes at least 10 whole condiments.
        const auto condiment = core.rnd.pick(condiments(core.inv));
        if (--condiment->count <= 0) core.inv.removeItem(condiment->data.id);
    }
    core.inv.ensure<SavedPlayerOnce>()->saved = true;
}

}  // namespace pellvane::store
