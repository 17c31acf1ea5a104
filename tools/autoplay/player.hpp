#pragma once

#include "app/game.hpp"
#include "autoplay/hands.hpp"

namespace pellvane::autoplay {

/// What the player wants set in the menus.
struct Preferences {
    Difficulty difficulty = Difficulty::normal;
    bool tutorials = false;  ///< And the story.
    std::string language = "en";
};

/// What has been seen to since the truck came to this city.
struct Errands {
    int city = 0;
    int kitchen_rounds = 0;
    int store_visits = 0;
    /// The store has nothing more to offer until there is new money.
    bool store_done = false;
};

/// What the players of all screens share, from the game's start until it is closed.
struct Seat {
    Game& game;  ///< To be read only.
    Preferences& preferences;
    Hands hands;
    Errands errands;
};

/// Plays one screen for as long as it is shown. Each move is chosen from what is there at that moment, so it does not
/// matter who else has been clicking.
class Player {
public:
    explicit Player(Seat& seat) : seat_(seat), game_(seat.game), core_(seat.game.core), hands_(seat.hands) {}
    virtual ~Player() = default;

    /// One move, or none. The screen may be gone once any time has passed.
    virtual void play() = 0;

protected:
    Seat& seat_;
    Game& game_;
    Core& core_;
    Hands& hands_;
};

/// For the scene or overlay of that name. Throws DriveError for one that nobody knows how to play.
std::unique_ptr<Player> make_player(const std::string& scene, Seat& seat);

}  // namespace pellvane::autoplay
