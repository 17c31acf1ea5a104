#pragma once

#include <optional>

#include "core/kinds.hpp"
#include "world/world.hpp"

namespace pellvane::store {

/// How stuck the player is in this city.
enum class Stranding {
    none,          ///< There are customers, or gas for a road, or cash for the pump.
    enough_scrap,  ///< The fuel seller on the road takes scrap.
    play_slots,
    already_helped,
    too_few_condiments,
    rescue,  ///< The keeper will trade a full tank for condiments.
};

/// `slot_stake` is what the store's slot machine takes, if it has one.
Stranding check_is_player_screwed(World& world, std::optional<Currency> slot_stake);

/// Takes the condiments, and uses up this game's one rescue.
void pay_for_rescue(Core& core);

}  // namespace pellvane::store
