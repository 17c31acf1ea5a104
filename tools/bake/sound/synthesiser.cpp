/*
 * Plays a patch by mixing its layers, each repeated as its settings ask, into one buffer. play()
 * calls add_layer(), which has play_source() make the noise and shape() finish it; a source may
 * itself be a patch, which leads back to play(). One set of dice runs through all of this, so the
 * order of the draws is part of the result: an added or removed draw changes every later one.
 */
#include "bake/sound/synthesiser.hpp"

#include "bake/sound/oscillators.hpp"
#include "bake/sound/shaping.hpp"
#include "bake/sound/voice.hpp"

namespace pellvane::bake::audio {
namespace {

/// "C4" is middle C.
int parse_key(std::string_view name) {
    const int pitch_class = take_pitch_class(name);
    // take_pitch_class() leaves the octave in `name`. "C4" gives 0 + (4 + 1) * 12 = 60.
    return pitch_class + (static_cast<int>(to_number(name)) + 1) * semitones_per_octave;
}

/// Reads a phrase such as "C4,-,E4+G4:3": a note, a rest, and a chord held for three steps.
Notes parse_phrase(const std::string& phrase, double step) {
    // Notes stop a little before their step is over, which parts repeated notes. With a step of
    // 0.1, "C4,-,E4+G4:3" holds C4 for 0.092 s, then starts E4 and G4 together at 0.2 for 0.276 s.
    constexpr double held_share = 0.92;
    Notes notes;
    double time = 0;
    for (const std::string& item : split(phrase, ',')) {
        const Words halves = split(item, ':');
        const double length = step * (halves.size() > 1 ? to_number(halves[1]) : 1);
        if (length <= 0) throw std::invalid_argument("'" + item + "' has no length");
        for (const std::string& name : split(halves[0], '+')) {
            if (name != "-") notes.push_back({.start = time, .length = length * held_share, .key = parse_key(name)});
        }
        // Moves on by the full length, also for a rest, so the shortened notes do not pull the
        // rhythm together.
        time += length;
    }
    return notes;
}

}  // namespace

Samples Synthesiser::play(const Patch& patch, Take take, Dice& dice) {
    Samples whole;
    for (const Layer& layer : patch) blaming(book_.file, layer.line, [&] { add_layer(whole, layer, take, dice); });
    return whole;
}

void Synthesiser::add_layer(Samples& whole, const Layer& layer, Take take, Dice& dice) {
    // Settles what holds for the whole run: `times`, `at` and `fall`. The other settings are read
    // afresh for each repeat, so ranges roll anew and "a/b" alternates.
    const Settings first(layer.settings, book_.presets, take, dice);
    const int times = static_cast<int>(first.number("times"));
    double time = first.number("at");
    for (int turn = 0; turn < times; ++turn) {
        // Turns add up through nested patches: inside the outer repeat 1, the inner repeat 2
        // chooses as turn 3.
        const Take repeat{take.variant, take.turn + turn};
        const Settings settings(layer.settings, book_.presets, repeat, dice);
        Samples samples = play_source(layer, settings, repeat, dice);
        shape(samples, settings);
        // With a gain of 0.8 and a `fall` of 0.5 the repeats sound at 0.8, 0.4 and 0.2.
        const double gain = settings.number("gain") * std::pow(first.number("fall"), turn);
        // The first repeat is on time, so that a scattered layer never starts late. Its lateness is drawn all the same,
        // which leaves the dice of the layers after it as they were.
        const double lateness = dice.between(0, settings.number("scatter"));
        mix(whole, samples, gain, to_samples(turn == 0 ? time : time + lateness));
        // The lateness is not added here, so it does not build up. `every` may change along the
        // run: four repeats with "0.1>0.2" start at 0, 0.1, 0.225 and 0.375 after `at`.
        time += settings.curve("every").at(static_cast<double>(turn) / times);
    }
}

Samples Synthesiser::play_source(const Layer& layer, const Settings& settings, Take take, Dice& dice) {
    const std::string name = take.choose(layer.source);
    // Patches are looked up first, so one named like a wave or an instrument takes its place.
    if (const auto found = book_.patches.find(name); found != book_.patches.end()) {
        const Patch& patch = found->second;
        // The whole book has been read by now, so order is judged by line numbers. As a patch may
        // only use those that end above the layer, none can reach itself and the recursion ends.
        if (patch.empty() || patch.back().line >= layer.line) {
            throw std::invalid_argument("patch '" + name + "' must be complete before it is used");
        }
        return play(patch, take, dice);
    }
    if (name == "voice") return speak(settings, dice);
    if (std::optional<Samples> wave = oscillate(name, settings, dice)) {
        // Only bare waves are struck, as they would otherwise hold a steady level to the end.
        strike(*wave, settings);
        return std::move(*wave);
    }
    return play_instrument(find_instrument(name), settings);
}

Samples Synthesiser::play_instrument(const Instrument& instrument, const Settings& settings) {
    // Made when the first instrument is played and kept for later ones, so patches without
    // instruments never need it.
    if (!sampler_) sampler_.emplace();
    const Passage passage =
        sampler_->play(instrument, {parse_phrase(settings.text("notes", "C4"), settings.number("step"))});
    Samples samples;
    mix(samples, passage.samples, 1, passage.start);
    // Asks has() because the fallback of `len` would cut every phrase to 0.3 s. A given length
    // trims the phrase or pads it with silence, and its last third fades out.
    if (settings.has("len")) {
        samples.resize(to_samples(settings.number("len")));
        fade(samples, 0, settings.number("len") / 3);
    }
    return samples;
}

}  // namespace pellvane::bake::audio
