#pragma once

#include <optional>

#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

/// Programme loudness in LUFS; minus infinity for silence.
double average_loudness(const Channels& channels);

/// The loudness of the loudest 400 ms in LUFS, which is how a short effect is heard.
double loudest_moment(const Channels& channels);

/// The loudness of the loudest 50 ms in LUFS, which is how a click or a blow stands out of the music.
double loudest_glimpse(const Channels& channels);
/// The median of the loudness of every 50 ms, which is how loud music is heard under what stands out of it.
double median_glimpse(const Channels& channels);

struct Mastering {
    double lufs;
    double (*measure)(const Channels&);
    std::optional<double> loop_seconds;
    /// What `loudest_glimpse` must reach at least, if the limiter allows.
    std::optional<double> floor_lufs = std::nullopt;
    /// Whether the floor may be reached by saturation beyond what the limiter allows. A click may not: it is clean or
    /// it is nothing.
    bool may_saturate = true;
};

/// Makes a raw mix fit to ship: at its level, lifted to its floor, short of clipping, and either a seamless loop or
/// ending in silence.
/// Throws std::invalid_argument when there is nothing to hear.
void master(Channels& channels, const Mastering& mastering);

}  // namespace pellvane::bake::audio
