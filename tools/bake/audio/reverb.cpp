#include "bake/audio/reverb.hpp"

#include <array>

namespace pellvane::bake::audio {
namespace {

// Delays in samples, all prime so that their echoes never pile up.
constexpr std::array comb_delays{1087, 1283, 1429, 1601, 1783, 1949};
constexpr std::array diffuser_delays{601, 389, 173};
constexpr int side_offset = 46;
constexpr float wall_brightness = 0.6f;
constexpr float diffusion = 0.6f;
constexpr double inaudible_decibels = -60;
/// Keeps dying echoes out of the denormal range, where arithmetic crawls.
constexpr float denormal_guard = 1e-15f;

Samples comb(const Samples& input, std::size_t delay, double seconds) {
    const auto feedback = static_cast<float>(from_decibels(inaudible_decibels * delay / (seconds * sample_rate)));
    Samples output(input.size());
    float dulled = 0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        dulled += wall_brightness * (output[i - delay] - dulled);
        output[i] = input[i - delay] + feedback * dulled + denormal_guard;
    }
    return output;
}

Samples diffuse(const Samples& input, std::size_t delay) {
    Samples output(input.size());
    for (std::size_t i = delay; i < input.size(); ++i) {
        output[i] = input[i - delay] + diffusion * (output[i - delay] - input[i]);
    }
    return output;
}

}  // namespace

Samples reverberate(const Samples& dry, double seconds, int side) {
    Samples padded = dry;
    padded.resize(dry.size() + to_samples(seconds));
    Samples wet;
    for (const int delay : comb_delays) {
        mix(wet, comb(padded, delay + side * side_offset, seconds), 1.0 / comb_delays.size());
    }
    for (const int delay : diffuser_delays) wet = diffuse(wet, delay + side * side_offset);
    return wet;
}

}  // namespace pellvane::bake::audio
