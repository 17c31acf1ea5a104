/*
 * Moves the settings and the player data between memory and their save files. The saved_fields
 * tables pair each member with its name in the record, and the two SaveFile members do the reading
 * and writing with them. Records from the profile's own files and records handed in by adopt pass
 * through the same repairs: volumes are clamped and standing unlocks are granted. Adopting changes
 * memory only, so a write has to follow if the result is to last.
 */
#include "core/profile.hpp"

#include <algorithm>

#include "core/unlockables.hpp"

namespace pellvane {

// The strings are names in the saved record, separate from the C++ members. Changing one cuts
// existing saves off from that value, and a setting without a row here isn't saved.
template <>
constexpr auto saved_fields<Settings> = std::tuple{
    Field{"volume_music", &Settings::volume_music},
    Field{"volume_music_mute", &Settings::volume_music_mute},
    Field{"volume_sfx", &Settings::volume_sfx},
    Field{"volume_sfx_mute", &Settings::volume_sfx_mute},
    Field{"ftue_on", &Settings::ftue_on},
    Field{"story_on", &Settings::story_on},
    Field{"less_gruesome", &Settings::less_gruesome},
    Field{"full_auto", &Settings::full_auto},
    Field{"windowed", &Settings::windowed},
    Field{"difficulty", &Settings::difficulty},
    Field{"data_version", &Settings::data_version},
    Field{"language", &Settings::language},
};

template <>
constexpr auto saved_fields<AchievementRecord> = std::tuple{
    Field{"percent", &AchievementRecord::percent},
    Field{"count", &AchievementRecord::count},
    Field{"required", &AchievementRecord::required},
    Field{"entity", &AchievementRecord::entity},
    Field{"truck", &AchievementRecord::truck},
    Field{"complete", &AchievementRecord::complete},
    Field{"isIncremental", &AchievementRecord::isIncremental},
};

template <>
constexpr auto saved_fields<HighScore> =
    std::tuple{Field{"score", &HighScore::score}, Field{"valid", &HighScore::valid}};

template <>
constexpr auto saved_fields<Unlock> = std::tuple{Field{"state", &Unlock::state}};

template <>
constexpr auto saved_fields<DecalPosition> =
    std::tuple{Field{"i", &DecalPosition::i}, Field{"x", &DecalPosition::x}, Field{"y", &DecalPosition::y}};

template <>
constexpr auto saved_fields<CustomDecals> =
    std::tuple{Field{"ids", &CustomDecals::ids}, Field{"positions", &CustomDecals::positions}};

// Some names differ from their members, such as "golden-fan" for golden_fans, so don't derive one
// from the other.
template <>
constexpr auto saved_fields<PlayerData> = std::tuple{
    Field{"achievements", &PlayerData::achievements},
    Field{"unlocks", &PlayerData::unlocks},
    Field{"highscore", &PlayerData::highscore},
    Field{"custom_decals", &PlayerData::custom_decals},
    Field{"golden-fan", &PlayerData::golden_fans},
    Field{"visited", &PlayerData::visited},
    Field{"action_ftue_extra", &PlayerData::action_ftue_extra},
    Field{"new-truck-tutorial", &PlayerData::new_truck_tutorial},
    Field{"slot_ftue_store", &PlayerData::slot_ftue_store},
    Field{"slot_ftue_garage", &PlayerData::slot_ftue_garage},
};

// Full auto starts on except on mobile. This holds until a saved record replaces the settings.
Profile::Profile(SaveFiles& saves, bool on_mobile)
    : settings{.full_auto = !on_mobile},
      settings_file_(saves, file_save_settings),
      player_file_(saves, file_player_data) {}

namespace {

/// What a saved record leaves out of its flags is false, not the default.
Settings blank_settings() {
    // Passed as the starting point for reading. Fields not named here keep the defaults of
    // Settings.
    return {.ftue_on = false, .story_on = false, .full_auto = false};
}

}  // namespace

void Profile::settings_read() {
    // Without a saved record the settings stay as they are, which at startup means the
    // constructor's defaults.
    if (const auto saved = settings_file_.read(blank_settings())) take_settings(*saved);
}

void Profile::settings_adopt(JsonDocument record) {
    take_settings(settings_file_.adopt(std::move(record), blank_settings()));
}

void Profile::take_settings(const Settings& saved) {
    settings = saved;
    // A record can hold any number, so a volume of 1.7 becomes 1 and -0.5 becomes 0.
    for (double* volume : {&settings.volume_music, &settings.volume_sfx}) *volume = std::clamp(*volume, 0.0, 1.0);
}

bool Profile::settings_write() {
    settings.data_version = version;
    return settings_file_.write(settings);
}

void Profile::player_data_load() {
    // With nothing to read, the current player data stays and still gets its standing unlocks
    // below.
    if (auto saved = player_file_.read()) player_data = std::move(*saved);
    if (grant_standing_unlocks()) player_data_flush();
}

bool Profile::player_data_flush() {
    return player_file_.write(player_data);
}

void Profile::player_data_adopt(JsonDocument record) {
    player_data = player_file_.adopt(std::move(record));
    // The result is ignored because nothing is written here; the caller decides when to flush.
    grant_standing_unlocks();
}

bool Profile::grant_standing_unlocks() {
    const std::size_t owned_before = player_data.unlocks.size();
    // try_emplace leaves an owned unlock alone, so one that the player has switched on stays on. A
    // new one starts switched off.
    for (const std::string& id : unlockable_data().standing) player_data.unlocks.try_emplace(id);
    // Entries are only added here, so a larger size means that at least one was new.
    return player_data.unlocks.size() > owned_before;
}

}  // namespace pellvane
