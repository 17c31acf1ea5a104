#pragma once

#include <cmath>

namespace pellvane::bake::audio::levels {

/// Every tune is brought to this, and every ambient bed to the next.
inline constexpr double tune_lufs = -18;
inline constexpr double bed_lufs = -25;
/// The loops that only fill the air, such as the engine and the shop's fans.
inline constexpr double hum_lufs = -27;

/// The volumes that a new player starts with.
inline constexpr double default_music_volume = 0.5;
inline constexpr double default_effects_volume = 0.75;

/// The town plays its creatures' calls at this share of the effects volume, as if from afar.
inline constexpr double background_call_volume = 0.25;

/// How far the loudest 50 ms of a sound that tells the player something stands over the median 50 ms of the music
/// under it. Less, and it is lost whenever the band plays loud.
inline constexpr double feedback_over_music = 6.5;
/// MP3 coding takes up to this off the loudest 50 ms of a sound, so the baker aims that far above its floor.
inline constexpr double coding_allowance = 0.3;

/// The loudest music that feedback is heard over: a rainy road, where one of the road's four tunes plays with the
/// rain's bed and the engine's hum under it. This is the median 50 ms of the loudest of the four, mixed as the game
/// plays them at a new player's volumes and measured as the speakers are given them; the baker's tests measure it
/// again.
inline constexpr double rainy_road_median_lufs = -22.5;

/// How loud music, or an effect at `share` of the effects volume, is heard at a new player's volumes.
inline double heard_as_music(double lufs) {
    return lufs + 20 * std::log10(default_music_volume);
}
inline double heard_as_effect(double lufs, double share = 1) {
    return lufs + 20 * std::log10(default_effects_volume * share);
}

/// What the town's calls are heard over: its bed alone, whose median 50 ms lies below its programme loudness.
inline double town_bed_heard() {
    return heard_as_music(bed_lufs);
}

/// The loudness, in LUFS over 50 ms, below which the loudest moment of an effect played at `share` of the effects
/// volume is lost under music whose median 50 ms is heard at `music_heard` LUFS.
inline double feedback_floor(double music_heard, double share = 1) {
    return music_heard + feedback_over_music + coding_allowance - 20 * std::log10(default_effects_volume * share);
}

}  // namespace pellvane::bake::audio::levels
