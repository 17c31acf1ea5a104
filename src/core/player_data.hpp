#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds.hpp"

namespace pellvane {

/// How far one achievement has come.
struct AchievementRecord {
    int percent = 0;
    int count = 0;
    int required = 1;
    std::optional<std::string> entity;  ///< The creature whose kills count.
    std::optional<std::string> truck;   ///< The truck whose purchase completes it.
    bool complete = false;
    bool isIncremental = false;  ///< The game service counts it in steps.
};

struct HighScore {
    int score = 0;
    bool valid = false;  ///< Not yet beaten in the current game.
};

/// An owned unlockable.
struct Unlock {
    bool state = false;  ///< Switched on in the title's tray.
};

/// Where a sticker sits on the truck.
struct DecalPosition {
    int i = 1;     ///< Which of the truck's decal rectangles, from 1. Comes from a file: check it.
    double x = 0;  ///< 0 to 1 within the rectangle.
    double y = 0;
};

/// The stickers that every truck of the player wears.
struct CustomDecals {
    std::vector<std::string> ids;                         ///< Picture paths.
    std::vector<std::optional<DecalPosition>> positions;  ///< By the same index; shorter or empty where not yet placed.
};

/// What the player keeps from game to game. A change is kept once `Profile::player_data_flush` is called.
struct PlayerData {
    /// By the achievement's id on the game service; empty until the achievements are first set up.
    std::map<std::string, AchievementRecord, std::less<>> achievements;
    std::map<std::string, Unlock, std::less<>> unlocks;  ///< By unlock id; an entry means owned.
    std::optional<HighScore> highscore;
    CustomDecals custom_decals;
    std::set<int> golden_fans;               ///< The cities whose shop has sold its golden fan.
    std::vector<bool> visited;               ///< City 1 first; empty until the world map sizes it.
    std::set<UpgradeTip> action_ftue_extra;  ///< The road tips that have been shown.
    bool new_truck_tutorial = false;         ///< The title has pointed out its truck switch.
    bool slot_ftue_store = false;            ///< A shop's slot machine has been opened.
    bool slot_ftue_garage = false;           ///< A garage's slot machine has been opened.

    bool owns(std::string_view unlock_id) const { return unlocks.contains(unlock_id); }
};

}  // namespace pellvane
