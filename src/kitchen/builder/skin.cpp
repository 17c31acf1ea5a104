/*
 * Chooses ordinary or gold pictures by asking the inventory on each call, so pictures made earlier
 * keep the skin they got.
 */
#include "kitchen/builder/skin.hpp"

#include "core/core.hpp"

namespace pellvane::kitchen {

std::string skinned(const Core& core, const std::string& stem) {
    return taco_building_gfx + stem + (core.inv.get_is_gold() ? "_gold.png" : ".png");
}

const std::string& tray_picture(const Core& core, const ItemDefinition& ingredient) {
    return core.inv.get_is_gold() ? ingredient.goldTrayImg : ingredient.trayImg;
}

}  // namespace pellvane::kitchen
