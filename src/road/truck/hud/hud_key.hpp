#pragma once

#include "core/enum_names.hpp"

namespace pellvane {

/// The elements of the HUD; `scrap_gar` is the garage's scrap counter.
enum class HudKey { health, armor, gas, scrap, scrap_gar, cash, rockets, propane, charger };
constexpr auto names_of(HudKey) {
    return enum_names("health", "armor", "gas", "scrap", "scrap_gar", "cash", "rockets", "propane", "charger");
}

/// `action` is the road's.
enum class HudLayout { action, town, world, garage, slotmachine, slotmachine_garage };
constexpr auto names_of(HudLayout) {
    return enum_names("action", "town", "world", "garage", "slotmachine", "slotmachine_garage");
}

}  // namespace pellvane
