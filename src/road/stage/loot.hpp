#pragma once

#include <string>
#include <vector>

namespace pellvane {

/// Whole numbers, both ends included.
struct CountRange {
    int low = 0;
    int high = 0;
};

enum class LootCategory { meat, topping, cash, scrap };

struct LootReward {
    LootCategory category = LootCategory::meat;
    std::string bit;  ///< An item id.
    int qt = 1;
};

/// One thing that a death may drop.
struct DeathBit {
    std::string image;  ///< A picture path, or the id of an item whose picture is used.
    LootReward reward;
};

/// One portion of a meat, shown as that meat.
inline DeathBit meat_drop(const std::string& item) {
    return {.image = item, .reward = {.category = LootCategory::meat, .bit = item}};
}

}  // namespace pellvane
