#pragma once

// What is worth cooking and buying.

#include "stores/store_view.hpp"

namespace pellvane {
class World;
}

namespace pellvane::autoplay {

/// The share of this city's orders that could be filled from the stock.
double share_of_orders_in_stock(World& world);

/// What the pump here asks.
int tank_price(World& world);
/// The tank will not last the chosen road.
bool needs_gas(World& world);
/// The cash would not fill the tank for the next road, and for this one too if it needs gas.
bool short_of_gas_money(World& world);

/// The topping on the shelves that the kitchen lacks most, counting the cart, if it can be had for `budget` in all.
std::optional<std::string> next_topping(World& world, const store::StoreView& shop, int budget);
/// The same for the garage's goods and its truck.
std::optional<std::string> next_garage_good(World& world, const store::StoreView& garage);
/// Whether a pull at a shop's slot machine, which pays in cash, is the way to the gas money.
bool can_gamble_for_gas(World& world);
/// Whether there is cash to spare for a pull at a garage's slot machine, which pays in scrap.
bool can_gamble(World& world);

}  // namespace pellvane::autoplay
