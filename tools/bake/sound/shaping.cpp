/*
 * Shapes the raw samples of a layer in place, as its settings ask. strike() is for bare waves and
 * comes first, giving them a decay; shape() then runs the chain of effects on any source. Curves
 * are spread over the buffer by index, so their timing depends on its length when each step runs.
 * Most steps are skipped unless their key was given, because the fallbacks in the settings do not
 * always mean "off".
 */
#include "bake/sound/shaping.hpp"

#include "bake/audio/filter.hpp"
#include "bake/audio/reverb.hpp"

namespace pellvane::bake::audio {
namespace {

constexpr double declick_seconds = 0.004;

double progress(const Samples& samples, std::size_t index) {
    // Starts at 0 and stops just short of 1, as the index never reaches the size.
    return static_cast<double>(index) / samples.size();
}

void sweep(Samples& samples, Filter::Pass pass, Curve hz, double q) {
    // The ear hears a sweep as even when it is even in octaves.
    for (double& point : hz.points) point = std::log2(point);
    // The points are now in octaves, so halfway from 200 to 800 Hz lies 400, not 500. The lowest
    // frequency allowed is above 0, which keeps the logarithm finite.
    Filter filter(pass);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % control_period == 0) filter.tune(std::exp2(hz.at(progress(samples, i))), q);
        samples[i] = static_cast<float>(filter(samples[i]));
    }
}

void follow(Samples& samples, const Curve& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope.at(progress(samples, i));
    // An envelope may start or end above silence, which would click without these short fades.
    fade(samples, declick_seconds, declick_seconds);
}

void tremble(Samples& samples, const Curve& depth, const Curve& hz) {
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        phase += two_pi * hz.at(progress(samples, i)) / sample_rate;
        // The factor swings from 1 down to 1 - depth and back: a depth of 0.4 dips to 0.6. It
        // starts at 1, as the phase starts at 0.
        samples[i] *= 1 - depth.at(progress(samples, i)) * (1 - std::cos(phase)) / 2;
    }
}

void overdrive(Samples& samples, double drive) {
    // Brings the peak to 1 first, so that a given drive bends a quiet layer as much as a loud one.
    normalise(samples);
    for (float& sample : samples) sample = std::tanh(sample * static_cast<float>(drive));
}

}  // namespace

void strike(Samples& samples, const Settings& settings) {
    if (settings.has("env") || settings.has("fade")) return;
    constexpr double final_decibels = -40;
    // The decibels are shared out over the samples, so the level ends at -40 dB, a hundredth,
    // however long the wave is.
    const double decay = from_decibels(final_decibels / samples.size());
    double level = 1;
    for (float& sample : samples) sample *= static_cast<float>(level *= decay);
    fade(samples, settings.number("attack"), settings.number("len") / 4);
}

void shape(Samples& samples, const Settings& settings) {
    using enum Filter::Pass;
    // Comes first because it changes the length over which all later curves are spread.
    if (settings.has("speed")) samples = resample(samples, settings.number("speed"));
    for (const auto& [key, pass] : {std::pair{"hp", high}, {"bp", band}, {"lp", low}}) {
        if (settings.has(key)) sweep(samples, pass, settings.curve(key), settings.number("q"));
    }
    if (settings.has("env")) follow(samples, settings.curve("env"));
    // Runs even without a `fade`: the start is then left alone and the end gets the 4 ms that
    // avoid a click.
    fade(samples, settings.number("fade"), std::max(settings.number("fade"), declick_seconds));
    if (settings.has("trem")) tremble(samples, settings.curve("trem"), settings.curve("tremhz"));
    // A drive of 0 must be skipped, as tanh(0) would silence the layer.
    if (settings.number("drive") > 0) overdrive(samples, settings.number("drive"));
    // Added after the fade, so that the room can ring on past the end of the dry sound.
    if (settings.has("room")) mix(samples, reverberate(samples, settings.number("tail")), settings.number("room"));
    normalise(samples);
}

}  // namespace pellvane::bake::audio
