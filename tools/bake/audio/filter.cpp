/*
 * Turns a cutoff and a resonance into the filter's coefficients, leaving its memory untouched so
 * that a sweep runs on unbroken.
 */
#include "bake/audio/filter.hpp"

#include <algorithm>

#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

void Filter::tune(double hz, double q) {
    // Stays short of half the sample rate, where the tangent runs off to infinity.
    constexpr double highest_hz = 0.45 * sample_rate;
    gain_ = std::tan(std::numbers::pi * std::clamp(hz, 1.0, highest_hz) / sample_rate);
    damping_ = 1 / q;
    scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

}  // namespace pellvane::bake::audio
