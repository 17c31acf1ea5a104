#pragma once

#include <cmath>

namespace pellvane::bake::audio::levels {

/// Every tune is brought to this, and every ambient bed to the next.
inline constexpr double tune_lufs = -18;
inline constexpr double bed_lufs = -25;

/// The volumes that a new player starts with.
inline constexpr double default_music_volume = 0.5;
inline constexpr double default_effects_volume = 0.75;

/// The town plays its creatures' calls at this share of the effects volume, as if from afar.
inline constexpr double background_call_volume = 0.25;

/// How far the loudest 50 ms of a sound that tells the player something stands over the median 50 ms of the music
/// under it. Less, and it is lost whenever the band plays loud.
inline constexpr double feedback_over_music = 6;
/// The median 50 ms of music runs a little above or below its programme loudness; this covers the loudest of ours.
inline constexpr double music_median_allowance = 0.5;

/// The loudness, in LUFS over 50 ms, below which the loudest moment of an effect played at `share` of the effects
/// volume is lost under music of `music_lufs` at the default volumes.
inline double feedback_floor(double music_lufs, double share = 1) {
    const double music_heard = music_lufs + music_median_allowance + 20 * std::log10(default_music_volume);
    return music_heard + feedback_over_music - 20 * std::log10(default_effects_volume * share);
}

}  // namespace pellvane::bake::audio::levels
