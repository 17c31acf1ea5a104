#pragma once

// The screens that take no more than a few clicks.

#include "autoplay/player.hpp"

namespace pellvane::autoplay {

/// For a screen that passes by itself.
class Onlooker : public Player {
public:
    using Player::Player;
    void play() override {}
};

/// Sees to the language, and then continues the saved game or starts one.
class TitlePlayer : public Player {
public:
    using Player::Player;
    void play() override;

private:
    void fill_in_new_game();
};

/// Chooses the preferred language, and leaves.
class OptionsPlayer : public Player {
public:
    using Player::Player;
    void play() override;
};

class StoryPlayer : public Player {
public:
    using Player::Player;
    void play() override;
};

class VictoryPlayer : public Player {
public:
    using Player::Player;
    void play() override;
};

/// Reads the statistics of a death, on the road or in a town, and leaves for the title.
void leave_game_over(Seat& seat);

}  // namespace pellvane::autoplay
