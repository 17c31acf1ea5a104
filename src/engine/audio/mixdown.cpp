#include "engine/audio/mixdown.hpp"

#include <algorithm>
#include <cmath>

namespace pellvane {
namespace {

/// A pile of guns, creatures and blasts stays clear of the music: past -18 dBFS of power the group grows at a third of
/// the rate. A single effect is touched only in its loudest moments.
constexpr Compressor::Settings kEffectsCompressor{
    .threshold_db = -18, .ratio = 3, .attack = Ms{10}, .release = Ms{200}};
/// Feedback is heard within its first few milliseconds, and the fight comes back once it has had its say.
constexpr Ducker::Settings kFeedbackDip{.threshold_db = -45, .attack = Ms{2}, .hold = Ms{80}, .release = Ms{250}};
/// How far the other groups dip under feedback: the fight most, the music and beds a little, and those only as far as
/// the effects are busy. A click over quiet music is heard well enough without it, and the music does not pump.
constexpr double kEffectsDipDb = 15;
constexpr double kMusicDipDb = 6;
/// The effects' power, followed over about a quarter of a second: at or under the first nothing is going on, and at or
/// over the second a fight is under way.
constexpr double kIdleEffectsDb = -40;
constexpr double kBusyEffectsDb = -28;
constexpr Ms kBusyAttack{20};
constexpr Ms kBusyRelease{250};
constexpr Ms kLookAhead{5};
constexpr Ms kLimiterRelease{80};

std::size_t bus(Bus which) {
    return static_cast<std::size_t>(which);
}

float louder_side(const std::vector<float>& frames, std::size_t sample) {
    return std::max(std::abs(frames[sample]), std::abs(frames[sample + 1]));
}

}  // namespace

Mixdown::Mixdown()
    : effects_(kEffectsCompressor),
      under_feedback_(kFeedbackDip),
      effects_power_(kBusyAttack, kBusyRelease),
      limiter_(kCeilingDb, kLookAhead, kLimiterRelease) {}

void Mixdown::mix(BusFrames& buses, std::span<float> mix) {
    for (std::size_t sample = 0; sample + 1 < mix.size(); sample += 2) {
        const Gains gains = gains_at(buses, sample);
        for (const std::size_t side : {sample, sample + 1}) {
            buses[bus(Bus::music)][side] *= gains.music_and_beds;
            buses[bus(Bus::beds)][side] *= gains.music_and_beds;
            buses[bus(Bus::effects)][side] *= gains.effects;
            mix[side] = 0;
            for (const std::vector<float>& heard : buses) mix[side] += heard[side];
        }
    }
    limiter_.process(mix);
}

Mixdown::Gains Mixdown::gains_at(const BusFrames& buses, std::size_t sample) {
    const float dip = under_feedback_.depth(louder_side(buses[bus(Bus::feedback)], sample));
    const float effects = louder_side(buses[bus(Bus::effects)], sample);
    const float compressed = effects_.gain(effects);
    return {.music_and_beds = static_cast<float>(gain_of_db(-kMusicDipDb * dip * busyness(effects))),
            .effects = compressed * static_cast<float>(gain_of_db(-kEffectsDipDb * dip))};
}

double Mixdown::busyness(float effects) {
    const double power_db = db_of_gain(std::sqrt(effects_power_.follow(effects * effects)));
    return std::clamp((power_db - kIdleEffectsDb) / (kBusyEffectsDb - kIdleEffectsDb), 0.0, 1.0);
}

}  // namespace pellvane
