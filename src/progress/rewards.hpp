#pragma once

#include <optional>
#include <string_view>

#include "core/kinds.hpp"
#include "engine/display/group.hpp"
#include "kit/audio/gender.hpp"

namespace pellvane {

struct Kit;

/// How a new decal is shown. `low` keeps to the bottom of the screen, clear of a fight.
enum class DecalShow { normal, low, silent };

/// Grants rewards and celebrates them over whatever scene is up. The shows take no touches and hold nothing up.
class Rewards {
public:
    explicit Rewards(Kit& kit) : kit_(kit) {}

    /// Unlocks the id for good and saves that. What is already owned is not shown again.
    void do_decal_unlock(std::string_view unlock_id, DecalShow show = DecalShow::normal);
    /// Moves a sticker's show, if one is running, up out of the way of something that rises from the bottom edge.
    void lift_decal_show(double height, Ms time);
    /// Pays at once; the inventory is not written. A passenger, if there is one, cheers.
    void do_quest_reward(Currency kind, int amount, std::optional<Gender> passenger = {});

private:
    Kit& kit_;
    Owned<Group> decal_show_;
};

}  // namespace pellvane
