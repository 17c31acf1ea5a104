#pragma once

#include <optional>

#include "stores/room/room.hpp"

namespace pellvane::store {

/// If the player is stranded, the keeper points to a way out, offers his one rescue, or asks how the game should end.
/// `slot_stake` is what the room's slot machine takes, if it has one, and `slot_advice` how he recommends it.
void help_if_stranded(Room& room, std::optional<Currency> slot_stake, const LineOptions& slot_advice = {});

}  // namespace pellvane::store
