#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace pellvane::bake::audio {

inline constexpr int sample_rate = 44100;
inline constexpr double two_pi = 2 * std::numbers::pi;
inline constexpr int semitones_per_octave = 12;

/// One channel of sound, full scale at -1 and 1.
using Samples = std::vector<float>;

/// A whole recording: one or two channels of equal length.
using Channels = std::vector<Samples>;

inline std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

inline double from_decibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

float peak(const Samples& samples);
void amplify(Samples& samples, double gain);

/// Scales to a peak of 1. Silence stays silent.
void normalise(Samples& samples);

/// Adds `part` to `whole`, which grows if it has to.
void mix(Samples& whole, const Samples& part, double gain = 1, std::size_t start = 0);

/// Equal-power fades, so that overlapping noises keep their level.
void fade(Samples& samples, double in_seconds, double out_seconds);

/// Cuts to `length` and adds what rang on beyond it to the start, which makes a loop without a seam.
void wrap(Samples& samples, std::size_t length);

/// Plays faster and higher, or slower and lower, like a tape.
Samples resample(const Samples& samples, double speed);

/// Random numbers that are the same on every machine for the same name.
class Dice {
public:
    explicit Dice(std::string_view name);

    double between(double low, double high) { return low + (high - low) * (engine_() / 0x1p32); }
    double noise() { return between(-1, 1); }
    char one_of(std::string_view letters) { return letters[engine_() % letters.size()]; }

private:
    std::mt19937 engine_;
};

}  // namespace pellvane::bake::audio
