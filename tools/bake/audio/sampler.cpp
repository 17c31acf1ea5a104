#include "bake/audio/sampler.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

namespace pellvane::bake::audio {
namespace {

constexpr int melody_channel = 0;
constexpr int drum_channel = 9;
constexpr double longest_ring_seconds = 10;
/// A passage ends when its voices have died away or fallen this far below its loudest.
constexpr double inaudible_decibels = -60;
constexpr double fade_seconds = 0.05;
/// A synthesiser slows down with every note that still rings, so a busy part is shared out in short stretches.
constexpr std::size_t notes_per_share = 24;

struct KeyEvent {
    std::size_t time;
    int velocity;  ///< 0 lets the key go, which therefore sorts before a stroke at the same time.
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> key_events(const Instrument& instrument, const Share& share) {
    constexpr int hardest = 127;
    std::vector<KeyEvent> events;
    for (const Note& note : share.notes) {
        const int key = instrument.drum_key.value_or(note.key);
        events.push_back({to_samples(note.start), std::clamp(note.velocity, 1, hardest), key});
        if (!instrument.drum_key) events.push_back({to_samples(note.start + note.length), 0, key});
    }
    if (instrument.drum_key && std::isfinite(share.let_go))
        events.push_back({to_samples(share.let_go), 0, *instrument.drum_key});
    std::ranges::sort(events);
    return events;
}

}  // namespace

std::vector<Share> share_out(const Instrument& instrument, Notes part) {
    std::ranges::stable_sort(part, {}, &Note::start);
    std::vector<Share> shares(1);
    double held_until = 0;
    for (const Note& note : part) {
        // A drum is let go of by its next stroke, which may as well come from another synthesiser. A key struck again
        // while it is held cuts its last note short, which only one synthesiser can do.
        const bool free = instrument.drum_key || held_until <= note.start;
        if (shares.back().notes.size() >= notes_per_share && free) {
            shares.back().let_go = note.start;
            shares.emplace_back();
        }
        shares.back().notes.push_back(note);
        held_until = std::max(held_until, note.start + note.length);
    }
    return shares;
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
    if (fluid_synth_sfload(synth_.get(), font_.path().c_str(), 0) == FLUID_FAILED) {
        throw std::invalid_argument("cannot load the sound font " PELLVANE_SOUND_FONT);
    }
}

int Sampler::channel_for(const Instrument& instrument) {
    if (instrument.drum_key) return choose(drum_channel, instrument.program);
    std::optional<int> free;
    for (int channel = 0; channel < midi_channels; ++channel) {
        if (channel == drum_channel) continue;
        if (programs_[channel] == instrument.program) return channel;
        if (!programs_[channel] && !free) free = channel;
    }
    return choose(free.value_or(melody_channel), instrument.program);
}

int Sampler::choose(int channel, int program) {
    std::optional<int>& held = programs_[channel];
    if (held != program) fluid_synth_program_change(synth_.get(), channel, program);
    held = program;
    return channel;
}

Passage Sampler::play(const Instrument& instrument, const Share& share) {
    const int channel = channel_for(instrument);
    const std::vector<KeyEvent> events = key_events(instrument, share);
    // Notes take effect at the start of the block that follows them, so a passage starts on the edge of a block.
    const std::size_t block = fluid_synth_get_internal_bufsize(synth_.get());
    Passage passage{.start = events.empty() ? 0 : events.front().time / block * block};
    Samples& samples = passage.samples;
    // Growing the track a note at a time would copy it over and over.
    if (!events.empty()) samples.reserve(events.back().time - passage.start + to_samples(longest_ring_seconds + 0.1));
    for (const KeyEvent& event : events) {
        render_until(samples, event.time - passage.start);
        fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    ring_out(samples);
    fade(samples, 0, fade_seconds);

    // The next share must find the synthesiser quiet, and on the edge of a block.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Samples discarded;
    const std::size_t quieting = to_samples(fade_seconds);
    render_until(discarded, quieting + block - (samples.size() + quieting) % block);
    return passage;
}

FontLink::FontLink() {
    static std::atomic<int> opened = 0;
    link_ = std::filesystem::temp_directory_path() / fmt::format("pellvane-font-{}-{}.sf2", getpid(), opened++);
    std::error_code failed;
    std::filesystem::create_symlink(PELLVANE_SOUND_FONT, link_, failed);
    if (failed) throw std::invalid_argument("cannot link to the sound font: " + failed.message());
}

FontLink::~FontLink() {
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
}

void Sampler::ring_out(Samples& samples) {
    const std::size_t step = to_samples(fade_seconds);
    const std::size_t limit = samples.size() + to_samples(longest_ring_seconds);
    const float floor = peak(samples) * static_cast<float>(from_decibels(inaudible_decibels));
    const auto audible = [&](float sample) { return std::abs(sample) > floor; };
    while (samples.size() < limit && fluid_synth_get_active_voice_count(synth_.get()) > 0) {
        render_until(samples, samples.size() + step);
        if (std::none_of(samples.end() - static_cast<std::ptrdiff_t>(step), samples.end(), audible)) return;
    }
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
