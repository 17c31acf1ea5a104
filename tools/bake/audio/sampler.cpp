#include "bake/audio/sampler.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace pellvane::bake::audio {
namespace {

constexpr int melody_channel = 0;
constexpr int drum_channel = 9;
constexpr double longest_ring_seconds = 3;
/// A synthesiser slows down with every note that still rings, so a busy part is shared among several.
constexpr std::size_t notes_per_synthesiser = 64;

struct KeyEvent {
    std::size_t time;
    int velocity;  ///< 0 lets the key go, which therefore sorts before a stroke at the same time.
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> key_events(const Instrument& instrument, const Notes& notes) {
    constexpr int hardest = 127;
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const int key = instrument.drum_key.value_or(note.key);
        events.push_back({to_samples(note.start), std::clamp(note.velocity, 1, hardest), key});
        if (!instrument.drum_key) events.push_back({to_samples(note.start + note.length), 0, key});
    }
    std::ranges::sort(events);
    return events;
}

/// The notes of each key, cut into runs of about `notes_per_synthesiser`. A cut falls only where the key is not held,
/// since a key struck again while it is held cuts its last note short, and only within one synthesiser.
std::vector<Notes> runs_by_key(const Notes& part) {
    std::map<int, Notes> by_key;
    for (const Note& note : part) by_key[note.key].push_back(note);
    std::vector<Notes> runs;
    for (auto& [key, notes] : by_key) {
        std::ranges::stable_sort(notes, {}, &Note::start);
        runs.emplace_back();
        for (const Note& note : notes) {
            const Notes& run = runs.back();
            const bool held = !run.empty() && run.back().start + run.back().length > note.start;
            if (run.size() >= notes_per_synthesiser && !held) runs.emplace_back();
            runs.back().push_back(note);
        }
    }
    return runs;
}

}  // namespace

std::vector<Notes> share_out(const Instrument& instrument, const Notes& part) {
    // A drum lets go of nothing, and strikes of one drum cut each other short.
    if (instrument.drum_key) return {part};
    std::vector<Notes> runs = runs_by_key(part);
    const std::size_t shares = std::min(part.size() / notes_per_synthesiser, runs.size());
    if (shares < 2) return {part};
    std::ranges::stable_sort(runs, std::greater{}, &Notes::size);
    std::vector<Notes> dealt(shares);
    for (const Notes& run : runs) {
        Notes& share = *std::ranges::min_element(dealt, {}, &Notes::size);
        share.insert(share.end(), run.begin(), run.end());
    }
    return dealt;
}

Sampler::Sampler() {
    // The first synthesiser sets up tables that all of them share.
    static std::mutex start_up;
    std::unique_lock lock(start_up);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", sample_rate);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    lock.unlock();
    if (fluid_synth_sfload(synth_.get(), PELLVANE_SOUND_FONT, 0) == FLUID_FAILED) {
        throw std::invalid_argument("cannot load the sound font " PELLVANE_SOUND_FONT);
    }
}

Samples Sampler::play(const Instrument& instrument, const Notes& notes) {
    const int channel = instrument.drum_key ? drum_channel : melody_channel;
    fluid_synth_program_change(synth_.get(), channel, instrument.program);
    const std::vector<KeyEvent> events = key_events(instrument, notes);
    Samples samples;
    // Growing the track a note at a time would copy it over and over.
    if (!events.empty()) samples.reserve(events.back().time + to_samples(longest_ring_seconds + 0.1));
    for (const KeyEvent& event : events) {
        render_until(samples, event.time);
        fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    const std::size_t step = to_samples(0.05);
    const std::size_t limit = samples.size() + to_samples(longest_ring_seconds);
    while (samples.size() < limit && fluid_synth_get_active_voice_count(synth_.get()) > 0) {
        render_until(samples, samples.size() + step);
    }
    fade(samples, 0, 0.05);

    // The next instrument must find the synthesiser quiet.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Samples discarded;
    render_until(discarded, step);
    return samples;
}

void Sampler::render_until(Samples& samples, std::size_t length) {
    const std::size_t start = samples.size();
    if (length <= start) return;
    samples.resize(length);
    // Both sides are added into the one buffer.
    std::array sides{&samples[start], &samples[start]};
    fluid_synth_process(synth_.get(), static_cast<int>(length - start), 0, nullptr, sides.size(), sides.data());
}

}  // namespace pellvane::bake::audio
