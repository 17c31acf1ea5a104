#pragma once

#include "core/player_data.hpp"
#include "core/saves/save_file.hpp"
#include "core/settings.hpp"

namespace pellvane {

/// Holds and saves the two records that outlive a game. They are changed in place, and nothing is written until asked.
/// A write that fails is logged and gives false.
class Profile {
public:
    Profile(SaveFiles& saves, bool on_mobile);

    Settings settings;
    PlayerData player_data;

    /// A saved record replaces the defaults whole: flags that it lacks read as false.
    void settings_read();
    /// Makes a record the settings, as if it had been read from their file.
    void settings_adopt(JsonDocument record);
    /// Also stamps the settings with this version of the game.
    bool settings_write();

    /// Also grants the standing unlocks, and writes them if any was new.
    void player_data_load();
    bool player_data_flush();
    /// Makes a record from another file the player data, in memory.
    void player_data_adopt(JsonDocument record);

private:
    /// Gives whether any was missing.
    bool grant_standing_unlocks();
    /// With its volumes made usable.
    void take_settings(const Settings& saved);

    SaveFile<Settings> settings_file_;
    SaveFile<PlayerData> player_file_;
};

}  // namespace pellvane
