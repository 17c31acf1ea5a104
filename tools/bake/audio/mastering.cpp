#include "bake/audio/mastering.hpp"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "bake/audio/filter.hpp"

namespace pellvane::bake::audio {
namespace {

/// Leaves room for the overshoot of MP3 coding.
constexpr float ceiling = 0.75f;
/// A click cannot be made as loud as a shout without ruining it, so the limiter takes off no more than this.
constexpr double deepest_limiting = 2.5;
/// Beyond what the limiter may take, a sound that must stand out of the music is driven into saturation, which makes a
/// dense sound louder where the limiter would only flatten it; but never so hard that it is heard as grit.
constexpr double strongest_drive = 4;
/// What the rounding adds stays at least this far below the sound,
constexpr double least_clean_decibels = 20;
/// and its peaks lose no more than this against its body, beyond what the limiter took. A sound that is still short of
/// its floor must be made denser at its source.
constexpr double most_crest_lost_decibels = 3;
/// A sound over within this is a click or a tap, whatever its kind, and saturation would only roughen it.
constexpr double longest_transient_seconds = 0.25;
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
        : channels_(channels), state_(ebur128_init(channels.size(), sample_rate, mode)) {
        // The game plays a mono sound on both speakers at once, which is heard as twice the power of one.
        if (channels.size() == 1) ebur128_set_channel(state_.get(), 0, EBUR128_DUAL_MONO);
    }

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
float round_off(float sample) {
    return ceiling * std::tanh(sample / ceiling);
}

void apply(Channels& channels, const Level& level, bool loops) {
    for (Samples& side : channels) amplify(side, level.gain);
    if (level.saturated) {
        for (Samples& side : channels) std::ranges::transform(side, side.begin(), round_off);
    }
    limit(channels, loops);
}

/// How far in decibels the peaks stand out of the body of the sound.
double crest(const Channels& channels) {
    double energy = 0;
    for (const Samples& side : channels)
        energy = std::transform_reduce(side.begin(), side.end(), energy, std::plus{},
                                       [](float sample) { return sample * sample; });
    const double mean = energy / (channels.size() * channels.front().size());
    return 20 * std::log10(highest_peak(channels)) - 10 * std::log10(mean);
}

/// How far in decibels what saturation at `gain` adds lies below the sound. Each 5 ms of the rounded sound is set
/// against the same stretch at the same gain, scaled to fit it best, so that only what is new counts: the harmonics,
/// and not the level that the rounding takes.
double clean_decibels(const Channels& raw, double gain) {
    const std::size_t stretch = to_samples(0.005);
    double sound = 0;
    double added = 0;
    for (const Samples& side : raw) {
        for (std::size_t start = 0; start < side.size(); start += stretch) {
            double both = 0, straight_only = 0, rounded_only = 0;
            for (std::size_t i = start; i < std::min(start + stretch, side.size()); ++i) {
                const double straight = gain * side[i];
                const double rounded = round_off(static_cast<float>(straight));
                both += straight * rounded;
                straight_only += straight * straight;
                rounded_only += rounded * rounded;
            }
            sound += rounded_only;
            if (straight_only > 0) added += std::max(0.0, rounded_only - both * both / straight_only);
        }
    }
    return added > 0 ? 10 * std::log10(sound / added) : HUGE_VAL;
}

struct Floor {
    double lufs;
    double most_gain;  ///< As far as the limiter may go.
    bool loops;
    bool may_saturate;
};

/// Levels the raw mix afresh, and tells how far its loudest 50 ms then lie above the floor.
double try_level(Channels& channels, const Channels& raw, const Level& level, const Floor& floor) {
    channels = raw;
    apply(channels, level, floor.loops);
    return loudest_glimpse(channels) - floor.lufs;
}

/// Whether saturation at `gain` keeps within what it may cost, against the sound at the limiter's level.
bool cheap(Channels& channels, const Channels& raw, double gain, const Floor& floor, double limited_crest) {
    if (clean_decibels(raw, gain) < least_clean_decibels) return false;
    channels = raw;
    apply(channels, {.gain = gain, .saturated = true}, floor.loops);
    return limited_crest - crest(channels) <= most_crest_lost_decibels;
}

/// The limiter takes part of each lift, so a sound below its floor is lifted again from the start, and at last as far
/// as the limiter may go. Tells how far it then falls short.
double lift_by_gain(Channels& channels, const Channels& raw, Level& level, const Floor& floor) {
    constexpr int most_lifts = 4;
    constexpr int halvings = 8;
    double shortfall = -try_level(channels, raw, level, floor);
    for (int lift = 0; shortfall > 0 && lift < most_lifts && level.gain < floor.most_gain; ++lift) {
        level.gain = std::min(level.gain * from_decibels(shortfall), floor.most_gain);
        shortfall = -try_level(channels, raw, level, floor);
    }
    if (shortfall <= 0 || level.gain == floor.most_gain) return shortfall;
    // Lifts that the limiter keeps taking back close in slowly; its whole reach settles whether gain is enough.
    double too_little = level.gain;
    level.gain = floor.most_gain;
    shortfall = -try_level(channels, raw, level, floor);
    if (shortfall > 0) return shortfall;
    for (int halving = 0; halving < halvings; ++halving) {
        const Level between{.gain = std::sqrt(level.gain * too_little)};
        (try_level(channels, raw, between, floor) >= 0 ? level.gain : too_little) = between.gain;
    }
    return -try_level(channels, raw, level, floor);
}

/// Saturates a sound that gain and the limiter left short, with as little gain as reaches the floor, but never more
/// than saturation may cost. The rounding acts at once where the limiter lags, so it may need less gain than the
/// limiter had. Leaves the sound as the limiter left it if saturation cannot do better.
void lift_by_saturation(Channels& channels, const Channels& raw, const Level& limited, double limited_shortfall,
                        double level_gain, const Floor& floor) {
    constexpr int halvings = 8;
    const double limited_crest = crest(channels);
    const auto keep_limited = [&] { try_level(channels, raw, limited, floor); };
    double within = level_gain;
    double beyond = floor.most_gain * strongest_drive;
    if (!cheap(channels, raw, within, floor, limited_crest)) return keep_limited();
    for (int halving = 0; halving < halvings; ++halving) {
        const double gain = std::sqrt(within * beyond);
        (cheap(channels, raw, gain, floor, limited_crest) ? within : beyond) = gain;
    }
    Level level{.gain = within, .saturated = true};
    const double shortfall = -try_level(channels, raw, level, floor);
    if (shortfall > limited_shortfall) return keep_limited();
    if (shortfall > 0) return;
    double too_little = level_gain;
    for (int halving = 0; halving < halvings; ++halving) {
        const Level between{.gain = std::sqrt(level.gain * too_little), .saturated = true};
        (try_level(channels, raw, between, floor) >= 0 ? level.gain : too_little) = between.gain;
    }
    try_level(channels, raw, level, floor);
}

void lift_to_floor(Channels& channels, const Channels& raw, Level level, const Floor& floor) {
    const double level_gain = level.gain;
    const double shortfall = lift_by_gain(channels, raw, level, floor);
    if (shortfall > 0 && floor.may_saturate) lift_by_saturation(channels, raw, level, shortfall, level_gain, floor);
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

namespace {

/// The loudness of every 50 ms in LUFS, 5 ms apart.
std::vector<double> glimpses(const Channels& channels) {
    constexpr double glimpse_seconds = 0.05;
    const std::size_t hop = to_samples(0.005);
    Meter meter(channels, EBUR128_MODE_M);
    meter.listen(to_samples(glimpse_seconds) - hop);
    std::vector<double> loudness;
    for (std::size_t heard = 0; heard < channels.front().size(); heard += hop) {
        meter.listen(hop);
        loudness.push_back(meter.read_latest(glimpse_seconds));
    }
    return loudness;
}

}  // namespace

double loudest_glimpse(const Channels& channels) {
    return std::ranges::max(glimpses(channels));
}

double median_glimpse(const Channels& channels) {
    std::vector<double> loudness = glimpses(channels);
    const auto middle = loudness.begin() + std::ssize(loudness) / 2;
    std::ranges::nth_element(loudness, middle);
    return *middle;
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
    const Floor floor{
        .lufs = *mastering.floor_lufs,
        .most_gain = most_gain,
        .loops = loops,
        .may_saturate = mastering.may_saturate && channels.front().size() > to_samples(longest_transient_seconds),
    };
    lift_to_floor(channels, Channels(channels), level, floor);
}

}  // namespace pellvane::bake::audio
