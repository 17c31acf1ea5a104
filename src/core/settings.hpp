#pragma once

#include <optional>
#include <string>

#include "core/constants.hpp"
#include "core/kinds.hpp"

namespace pellvane {

/// The user's choices. They outlive a game; a change is kept once `Profile::settings_write` is called.
struct Settings {
    double volume_music = 0.5;  ///< 0 to 1.
    bool volume_music_mute = false;
    double volume_sfx = 0.75;  ///< 0 to 1.
    bool volume_sfx_mute = false;
    bool ftue_on = true;         ///< Tutorials for the next new game.
    bool story_on = true;        ///< The intro story plays at the next new game.
    bool less_gruesome = false;  ///< Confetti and toys in place of blood and gibs.
    bool full_auto = true;       ///< Guns come from the full-auto set. Off by default on phones.
    bool windowed = false;       ///< Desktops only.
    Difficulty difficulty = Difficulty::normal;
    std::optional<std::string> data_version = version;  ///< The version of the game that last wrote the settings.
    std::optional<std::string> language;                ///< Absent until the string tables have chosen one.
};

}  // namespace pellvane
