#pragma once

#include <cmath>
#include <initializer_list>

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
inline constexpr double feedback_over_music = 6;
/// The median 50 ms of music runs a little above or below its programme loudness; this covers the loudest of ours,
/// alone or with the beds under it.
inline constexpr double music_median_allowance = 0.5;

/// How loud music, or an effect at `share` of the effects volume, is heard at a new player's volumes.
inline double heard_as_music(double lufs) {
    return lufs + 20 * std::log10(default_music_volume);
}
inline double heard_as_effect(double lufs, double share = 1) {
    return lufs + 20 * std::log10(default_effects_volume * share);
}

/// The loudness of sounds that play at once, whose powers add.
inline double together(std::initializer_list<double> lufs) {
    double power = 0;
    for (const double each : lufs) power += std::pow(10, each / 10);
    return 10 * std::log10(power);
}

/// The loudest that feedback is heard over: a road's tune, with the rain's bed and the engine's hum beneath it.
inline double loudest_music_heard() {
    return together({heard_as_music(tune_lufs), heard_as_music(bed_lufs), heard_as_effect(hum_lufs)});
}

/// What the town's calls are heard over: its bed alone.
inline double town_bed_heard() {
    return heard_as_music(bed_lufs);
}

/// The loudness, in LUFS over 50 ms, below which the loudest moment of an effect played at `share` of the effects
/// volume is lost under music heard at `music_heard` LUFS.
inline double feedback_floor(double music_heard, double share = 1) {
    return music_heard + music_median_allowance + feedback_over_music - 20 * std::log10(default_effects_volume * share);
}

}  // namespace pellvane::bake::audio::levels
