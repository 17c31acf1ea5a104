/*
 * Makes the raw waves and noises that layers are built from, before any shaping. oscillate() picks
 * a generator by name, and each one fills a buffer through generate(), which calls a stateful
 * function once for each sample. Pitched generators own a Pitch, whose next_step() must be called
 * exactly once a sample, because it counts the calls to know how far the layer has come. Levels
 * are not held to a peak of 1 here.
 */
#include "bake/sound/oscillators.hpp"

#include <array>

namespace pellvane::bake::audio {
namespace {

// The function is called in sample order and keeps its own state, such as phase or level, between
// calls.
Samples generate(const Settings& settings, auto next_sample) {
    Samples samples(to_samples(settings.number("len")));
    for (float& sample : samples) sample = static_cast<float>(next_sample());
    return samples;
}

Samples tone(const Settings& settings, double (*shape)(double phase, double step)) {
    return generate(settings, [shape, pitch = Pitch(settings), phase = 0.0]() mutable {
        const double step = pitch.next_step();
        phase += step;
        // Keeps the phase from 0 up to but not including 1, the range that the shapes expect.
        phase -= std::floor(phase);
        return shape(phase, step);
    });
}

double sine(double phase, double) {
    return std::sin(two_pi * phase);
}

double square(double phase, double step) {
    // Two sawtooths half a cycle apart: their slopes cancel and leave two flat levels. At phase
    // 0.25 this is -0.5 - 0.5 = -1, and at 0.75 it is 0.5 + 0.5 = 1.
    return sawtooth(phase, step) - sawtooth(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
}

/// Noise that falls by 6 dB an octave above about 70 Hz.
Samples rumble(const Settings& settings, Dice& dice) {
    constexpr double leak = 0.99;
    return generate(settings, [&, level = 0.0]() mutable { return level = level * leak + dice.noise(); });
}

/// Clicks at random, `hz` to the second and most of them faint.
Samples crackle(const Settings& settings, Dice& dice) {
    return generate(settings, [&, pitch = Pitch(settings)]() mutable {
        // The step is `hz` over the sample rate, so as a chance per sample it gives `hz` clicks a
        // second on average. Cubing keeps the sign and shrinks small values most: 0.5 becomes
        // 0.125.
        return dice.between(0, 1) < pitch.next_step() ? std::pow(dice.noise(), 3) : 0;
    });
}

/// The clashing partials of a struck plate; the higher ones die first.
Samples metal(const Settings& settings, Dice& dice) {
    constexpr std::array ratios{1.0, 1.59, 2.14, 2.76, 3.5, 4.15, 5.4, 6.8};
    constexpr double detuning = 0.03;
    Samples samples;
    for (const double ideal : ratios) {
        const double ratio = ideal * (1 + detuning * dice.noise());
        // By the end of `len` a partial has fallen by a factor of exp(1 - ideal): the lowest not
        // at all, 1.59 to about 0.55 and 6.8 to about 0.003. The common decay is left to strike().
        const double damping = std::exp(-(ideal - 1) / to_samples(settings.number("len")));
        mix(samples,
            generate(settings, [&, pitch = Pitch(settings), phase = 0.0, level = 1 / std::sqrt(ideal)]() mutable {
                const double step = pitch.next_step() * ratio;
                phase += step;
                level *= damping;
                // From half a cycle a sample upwards a partial would alias to a false pitch, so it
                // is silent for as long as it stays there.
                return step < 0.5 ? level * sine(phase, step) : 0;
            }));
    }
    return samples;
}

}  // namespace

Pitch::Pitch(const Settings& settings)
    : hz_(settings.curve("hz")),
      tune_(settings.curve("tune")),
      vibrato_(settings.curve("vib")),
      vibrato_hz_(settings.curve("vibhz")),
      length_(settings.number("len") * sample_rate) {}

double Pitch::next_step() {
    // Curves are read on the first call and every 16th after it, and the step is held in between.
    // The vibrato phase therefore moves by 16 samples at a time.
    if (position_++ % control_period != 0) return step_;
    const double progress = position_ / length_;
    vibrato_phase_ += two_pi * vibrato_hz_.at(progress) * control_period / sample_rate;
    const double semitones = tune_.at(progress) + vibrato_.at(progress) * std::sin(vibrato_phase_);
    // Semitones bend the pitch by ratio: `hz` 440 with `tune` 12 gives 440 * 2 = 880 cycles a
    // second.
    return step_ = hz_.at(progress) * std::exp2(semitones / semitones_per_octave) / sample_rate;
}

double sawtooth(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // Within one step of the jump a parabola bends the ramp to 0. With a step of 0.01, phase 0.995
    // gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.99 + 0.25 = -0.74.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

std::optional<Samples> oscillate(const std::string& name, const Settings& settings, Dice& dice) {
    if (name == "sine") return tone(settings, sine);
    if (name == "saw") return tone(settings, sawtooth);
    if (name == "square") return tone(settings, square);
    if (name == "noise") return generate(settings, [&] { return dice.noise(); });
    if (name == "rumble") return rumble(settings, dice);
    if (name == "crackle") return crackle(settings, dice);
    if (name == "metal") return metal(settings, dice);
    // Not an error here: play_source() goes on to look for an instrument of that name.
    return std::nullopt;
}

}  // namespace pellvane::bake::audio
