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

/// Adds to `echoes` a share of an echo of `dry` that returns every `delay` samples, duller and quieter each time.
/// `heard` is where it keeps what it has given so far.
void add_comb(const Samples& dry, std::size_t delay, double seconds, float share, Samples& echoes, Samples& heard) {
    const auto feedback = static_cast<float>(from_decibels(inaudible_decibels * delay / (seconds * sample_rate)));
    float dulled = 0;
    for (std::size_t i = 0; i < echoes.size(); ++i) {
        float output = 0;
        if (i >= delay) {
            dulled += wall_brightness * (heard[i - delay] - dulled);
            output = (i - delay < dry.size() ? dry[i - delay] : 0) + feedback * dulled + denormal_guard;
        }
        heard[i] = output;
        echoes[i] += output * share;
    }
}

/// Smears echoes into a wash without colouring them.
Samples diffuse(const Samples& echoes, std::size_t delay) {
    Samples smeared(echoes.size());
    for (std::size_t i = delay; i < echoes.size(); ++i) {
        smeared[i] = echoes[i - delay] + diffusion * (smeared[i - delay] - echoes[i]);
    }
    return smeared;
}

}  // namespace

// Each echo works through the whole sound before the next begins. It only ever looks back by its own delay, into what
// it has already written, so it needs no delay line, and its loop stays short enough for the processor to run fast.
Samples reverberate(const Samples& dry, double seconds, int side) {
    const auto share = static_cast<float>(1.0 / comb_delays.size());
    Samples wet(dry.size() + to_samples(seconds));
    Samples heard(wet.size());
    for (const int delay : comb_delays) add_comb(dry, delay + side * side_offset, seconds, share, wet, heard);
    for (const int delay : diffuser_delays) wet = diffuse(wet, delay + side * side_offset);
    return wet;
}

}  // namespace pellvane::bake::audio
