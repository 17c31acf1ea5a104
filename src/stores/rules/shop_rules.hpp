#pragma once

#include <optional>
#include <string>

#include "stores/rules/cart.hpp"
#include "world/world.hpp"

namespace pellvane::store {

inline constexpr int CART_MAX = 100;      ///< Of one good.
inline constexpr int cart_max_items = 5;  ///< Different goods.

/// Why Jocco will not add a good to the cart.
enum class ShopRefusal {
    food,     ///< The cart is full of it.
    ftuemax,  ///< The tutorial needs no more cheese.
    fan_max,
    max,    ///< Too many different goods.
    total,  ///< Too little cash.
};

/// In cash.
int shop_total(const Core& core, const Cart& cart);
std::optional<ShopRefusal> shop_refusal(const Core& core, const Cart& cart, const std::string& id, bool tutorial);
/// Hands over the goods, takes the cash and saves.
void pay_shop(World& world, const Cart& cart);

/// Meat that Jocco would take off the player's hands.
struct SurplusOffer {
    std::string id;
    int count = 0;
    int scrap = 0;
};

/// For one of the meats that have piled up, if any has.
std::optional<SurplusOffer> find_surplus(Core& core);
void sell_surplus(World& world, const SurplusOffer& offer);

}  // namespace pellvane::store
