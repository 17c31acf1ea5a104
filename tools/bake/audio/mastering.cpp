#include "bake/audio/mastering.hpp"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bake/audio/filter.hpp"

namespace pellvane::bake::audio {
namespace {

/// Leaves room for the overshoot of MP3 coding.
constexpr float ceiling = 0.75f;
/// A click cannot be made as loud as a shout without ruining it, so the limiter takes off no more than this.
constexpr double deepest_limiting = 2.5;
/// Beyond what the limiter may take, a sound that must stand out of the music is driven into saturation, which makes a
/// dense sound louder where the limiter would only flatten it. At full drive it is no longer gentle: the town's calls
/// that need it most come out gritty, with their peaks rounded off by as much as 9 dB.
constexpr double strongest_drive = 4;
constexpr double limiter_attack_seconds = 0.002;
constexpr double limiter_release_seconds = 0.04;
constexpr double rumble_hz = 25;
constexpr double tail_decibels = -54;
constexpr double opening_seconds = 0.0005;
constexpr double closing_seconds = 0.015;

/// Feeds a recording to a loudness meter, a stretch at a time; beyond its end there is silence.
class Meter {
public:
    Meter(const Channels& channels, int mode)
        : channels_(channels), state_(ebur128_init(channels.size(), sample_rate, mode)) {}

    void listen(std::size_t frames) {
        while (frames > 0) {
            const std::size_t stretch = std::min(frames, stretch_frames);
            interleave(stretch);
            ebur128_add_frames_float(state_.get(), interleaved_.data(), stretch);
            frames -= stretch;
        }
    }

    double read(int (*reading)(ebur128_state*, double*)) const {
        double lufs = -HUGE_VAL;
        reading(state_.get(), &lufs);
        return lufs;
    }

    /// The loudness of the latest `seconds`, which are at most the 400 ms of a momentary meter.
    double read_latest(double seconds) const {
        double lufs = -HUGE_VAL;
        ebur128_loudness_window(state_.get(), std::lround(seconds * 1000), &lufs);
        return lufs;
    }

private:
    /// Small enough that the meter reads it while it is still in the cache.
    static constexpr std::size_t stretch_frames = 4096;

    void interleave(std::size_t frames) {
        interleaved_.resize(frames * channels_.size());
        auto sample = interleaved_.begin();
        for (const std::size_t end = position_ + frames; position_ < end; ++position_) {
            for (const Samples& side : channels_) *sample++ = position_ < side.size() ? side[position_] : 0;
        }
    }

    struct Destroy {
        void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
    };

    const Channels& channels_;
    std::unique_ptr<ebur128_state, Destroy> state_;
    std::size_t position_ = 0;
    Samples interleaved_;
};

float highest_peak(const Channels& channels) {
    float highest = 0;
    for (const Samples& side : channels) highest = std::max(highest, peak(side));
    return highest;
}

/// Both sides at once, which lets the processor work on one while the other's arithmetic finishes.
void remove_rumble(Channels& channels) {
    constexpr double denormal_guard = 1e-20;
    std::vector<Filter> filters(channels.size(), Filter(Filter::Pass::high, rumble_hz));
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (std::size_t side = 0; side < channels.size(); ++side) {
            channels[side][i] = static_cast<float>(filters[side](channels[side][i] + denormal_guard));
        }
    }
}

void trim_tail(Channels& channels) {
    const double floor = highest_peak(channels) * from_decibels(tail_decibels);
    std::size_t length = channels.front().size();
    const auto audible = [&](const Samples& side) { return std::abs(side[length - 1]) > floor; };
    while (length > 0 && std::ranges::none_of(channels, audible)) --length;
    for (Samples& side : channels) {
        side.resize(length);
        fade(side, opening_seconds, closing_seconds);
    }
}

/// Lets each dip in gain recover gradually in the direction of travel. A second lap carries it across a loop's seam,
/// until it meets the trail of the first.
void ease_dips(auto first, auto last, double seconds, bool loops) {
    const auto recovery = static_cast<float>(1 / (seconds * sample_rate));
    float held = 1;
    for (auto gain = first; gain != last; ++gain) *gain = held = std::min(*gain, held + (1 - held) * recovery);
    for (auto gain = first; loops && gain != last; ++gain) {
        const float eased = std::min(*gain, held + (1 - held) * recovery);
        if (eased == *gain) return;
        *gain = held = eased;
    }
}

void limit(Channels& channels, bool loops) {
    Samples gains(channels.front().size(), 1);
    for (const Samples& side : channels) {
        for (std::size_t i = 0; i < side.size(); ++i) {
            gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs(side[i])));
        }
    }
    ease_dips(gains.begin(), gains.end(), limiter_release_seconds, loops);
    ease_dips(gains.rbegin(), gains.rend(), limiter_attack_seconds, loops);
    for (Samples& side : channels) std::ranges::transform(side, gains, side.begin(), std::multiplies{});
}

struct Level {
    double gain = 1;
    bool saturated = false;
};

/// Rounds off the peaks as a valve does, never beyond the ceiling.
void saturate(Channels& channels) {
    for (Samples& side : channels) {
        for (float& sample : side) sample = ceiling * std::tanh(sample / ceiling);
    }
}

void apply(Channels& channels, const Level& level, bool loops) {
    for (Samples& side : channels) amplify(side, level.gain);
    if (level.saturated) saturate(channels);
    limit(channels, loops);
}

struct Floor {
    double lufs;
    double most_gain;  ///< As far as the limiter may go.
    bool loops;
};

/// Levels the raw mix afresh, and tells how far its loudest 50 ms then lie above the floor.
double try_level(Channels& channels, const Channels& raw, const Level& level, const Floor& floor) {
    channels = raw;
    apply(channels, level, floor.loops);
    return loudest_glimpse(channels) - floor.lufs;
}

/// The limiter takes part of each lift, so a sound below its floor is lifted again from the start, as far as the
/// limiter may go; then it is saturated, with as little gain as reaches the floor.
void lift_to_floor(Channels& channels, const Channels& raw, Level level, const Floor& floor) {
    constexpr int most_lifts = 4;
    constexpr int halvings = 8;
    const double level_gain = level.gain;
    double shortfall = -try_level(channels, raw, level, floor);
    for (int lift = 0; shortfall > 0 && lift < most_lifts && level.gain < floor.most_gain; ++lift) {
        level.gain = std::min(level.gain * from_decibels(shortfall), floor.most_gain);
        shortfall = -try_level(channels, raw, level, floor);
    }
    if (shortfall <= 0) return;
    level.saturated = true;
    double too_little = level_gain;
    double enough = floor.most_gain * strongest_drive;
    for (int halving = 0; halving < halvings; ++halving) {
        level.gain = std::sqrt(enough * too_little);
        (try_level(channels, raw, level, floor) >= 0 ? enough : too_little) = level.gain;
    }
    level.gain = enough;
    try_level(channels, raw, level, floor);
}

}  // namespace

double average_loudness(const Channels& channels) {
    Meter meter(channels, EBUR128_MODE_I);
    meter.listen(channels.front().size());
    return meter.read(ebur128_loudness_global);
}

double loudest_moment(const Channels& channels) {
    const std::size_t hop = to_samples(0.05);
    Meter meter(channels, EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    for (std::size_t heard = 0; heard < channels.front().size(); heard += hop) {
        meter.listen(hop);
        loudest = std::max(loudest, meter.read(ebur128_loudness_momentary));
    }
    return loudest;
}

double loudest_glimpse(const Channels& channels) {
    constexpr double glimpse_seconds = 0.05;
    const std::size_t hop = to_samples(0.005);
    Meter meter(channels, EBUR128_MODE_M);
    meter.listen(to_samples(glimpse_seconds) - hop);
    double loudest = -HUGE_VAL;
    for (std::size_t heard = 0; heard < channels.front().size(); heard += hop) {
        meter.listen(hop);
        loudest = std::max(loudest, meter.read_latest(glimpse_seconds));
    }
    return loudest;
}

void master(Channels& channels, const Mastering& mastering) {
    const std::size_t length = std::ranges::max(channels, {}, &Samples::size).size();
    for (Samples& side : channels) side.resize(length);
    remove_rumble(channels);
    if (mastering.loop_seconds) {
        for (Samples& side : channels) wrap(side, to_samples(*mastering.loop_seconds));
    }
    if (!mastering.loop_seconds) trim_tail(channels);

    constexpr double silent_lufs = -90;
    const double lufs = mastering.measure(channels);
    if (!(lufs > silent_lufs)) throw std::invalid_argument("the sound is silent");
    const double most_gain = deepest_limiting * ceiling / highest_peak(channels);
    const Level level{.gain = std::min(from_decibels(mastering.lufs - lufs), most_gain)};
    const bool loops = mastering.loop_seconds.has_value();
    if (!mastering.floor_lufs) {
        apply(channels, level, loops);
        return;
    }
    const Floor floor{.lufs = *mastering.floor_lufs, .most_gain = most_gain, .loops = loops};
    lift_to_floor(channels, Channels(channels), level, floor);
}

}  // namespace pellvane::bake::audio
