#pragma once

#include "autoplay/player.hpp"
#include "autoplay/screens/gunner.hpp"

namespace pellvane::autoplay {

/// Cooks for as long as it pays, goes round the store, fills the tank and drives on. Fights off raids meanwhile.
class TownPlayer : public Player {
public:
    using Player::Player;
    void play() override;

private:
    const char* next_errand(const town::Visit& visit) const;
    const char* taught_control() const;
    bool worth_cooking(const town::Visit& visit) const;

    Lookout lookout_;
    Gunner gunner_{hands_, lookout_};
};

}  // namespace pellvane::autoplay
