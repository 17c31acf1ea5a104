#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stores/rules/cart.hpp"
#include "world/world.hpp"

namespace pellvane::store {

inline constexpr char kNotEnoughScrap[] = "rovaz-nogo";

/// In scrap. A repair costs more for a tougher truck.
int toolkit_price(Core& core);
int garage_price(Core& core, std::string_view id);
int garage_total(Core& core, const Cart& cart);

/// The string id of Rovaz's reason not to add the good to the cart, if he has one.
std::optional<std::string> garage_refusal(Core& core, const Cart& cart, const std::string& id);
/// The part that would come off the truck to make room for the good.
std::optional<std::string> part_replaced_by(Core& core, std::string_view id);

/// Fits the goods, takes the scrap and saves. Gives whether Rovaz has work to do on the truck, for a repair or a gun;
/// the repair itself is left to him.
bool pay_garage(World& world, const Cart& cart);
/// Pays for the truck and swaps to it, fully repaired and with the old one's parts, and saves.
void buy_truck(World& world, const std::string& truck_id);

}  // namespace pellvane::store
