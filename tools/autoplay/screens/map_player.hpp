#pragma once

#include "autoplay/player.hpp"

namespace pellvane::autoplay {

/// Sets out on the chosen road, or on the one that the tutorial asks for.
class MapPlayer : public Player {
public:
    using Player::Player;
    void play() override;

private:
    std::string taught_control() const;
};

}  // namespace pellvane::autoplay
