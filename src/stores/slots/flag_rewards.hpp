#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player_data.hpp"
#include "core/random.hpp"

namespace pellvane::store {

/// The flag decals that big wins can still earn at one opening of the slot machine.
class FlagRewards {
public:
    explicit FlagRewards(const PlayerData& player_data);

    /// Mexico's comes first, and then each of the others once. Nothing when all of those are owned.
    std::optional<std::string> draw(Random& rnd);

private:
    const PlayerData& player_data_;
    std::vector<std::string> decal_rewards_;
};

}  // namespace pellvane::store
