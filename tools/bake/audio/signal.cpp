/*
 * Arithmetic on sample buffers, and a seeded source of random numbers. Sound is altered in place,
 * except by resample, which returns a new buffer. Only mix and wrap change the length of the
 * buffer they are given.
 */
#include "bake/audio/signal.hpp"

#include <algorithm>

namespace pellvane::bake::audio {

float peak(const Samples& samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void normalise(Samples& samples) {
    if (const float highest = peak(samples); highest > 0) amplify(samples, 1 / highest);
}

void mix(Samples& whole, const Samples& part, double gain, std::size_t start) {
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) whole[start + i] += part[i] * static_cast<float>(gain);
}

void fade(Samples& samples, double in_seconds, double out_seconds) {
    const auto ramp = [&](auto sample, double seconds) {
        // The ramp is cut to the buffer, so on a short sound the two fades overlap and multiply. A
        // length of 0 skips the loop and its division.
        const std::size_t length = std::min(to_samples(seconds), samples.size());
        for (std::size_t i = 0; i < length; ++i) *sample++ *= std::sin(std::numbers::pi / 2 * i / length);
    };
    ramp(samples.begin(), in_seconds);
    ramp(samples.rbegin(), out_seconds);
}

void wrap(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // A buffer shorter than `length` is padded with silence here.
    samples.resize(length);
}

Samples resample(const Samples& samples, double speed) {
    Samples result;
    // Each step needs a right-hand neighbour to interpolate with: 5 samples at speed 2 are read at
    // 0 and 2, but not at 4.
    for (double position = 0; position + 1 < samples.size(); position += speed) {
        const auto index = static_cast<std::size_t>(position);
        result.push_back(std::lerp(samples[index], samples[index + 1], static_cast<float>(position - index)));
    }
    return result;
}

Dice::Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    engine_.seed(seed);
}

}  // namespace pellvane::bake::audio
