#pragma once

#include <fluidsynth.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bake/audio/instruments.hpp"
#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

struct Note {
    double start = 0;
    double length = 0;
    int key = 60;  ///< MIDI number; a drum ignores it.
    int velocity = 100;
};

using Notes = std::vector<Note>;

/// A stretch of a part for one synthesiser.
struct Share {
    Notes notes;
    /// When the next share starts, which lets go of a drum as its stroke would.
    double let_go = HUGE_VAL;
};

/// Cuts a part into short stretches, which several synthesisers play the faster. Their voices are simply added, so
/// together they sound as one would.
std::vector<Share> share_out(const Instrument& instrument, Notes part);

/// Some of a track: its samples, `start` samples in.
struct Passage {
    std::size_t start = 0;
    Samples samples;
};

inline constexpr int midi_channels = 16;

/// The sound font under a name of one synthesiser's own, for as long as it lives. The synthesis library shares the
/// samples that its synthesisers load from one file name, and that sharing is not safe between threads: closing one
/// synthesiser, or choosing an instrument in another, could free samples that a third still played.
class FontLink {
public:
    /// Throws std::invalid_argument when there is no place for the link.
    FontLink();
    ~FontLink();
    FontLink(const FontLink&) = delete;
    FontLink& operator=(const FontLink&) = delete;

    std::string path() const { return link_.string(); }

private:
    std::filesystem::path link_;
};

/// Plays General MIDI instruments from the sound font, one at a time and dry, loading only the samples that it needs.
class Sampler {
public:
    /// Throws std::invalid_argument when the sound font is missing.
    Sampler();

    /// The notes are timed in seconds. The passage starts shortly before the first of them and lasts until the last
    /// has died away. One synthesiser may play many shares, one after another.
    Passage play(const Instrument& instrument, const Share& share);

private:
    /// Every instrument keeps a channel of its own while there are enough, so that choosing one seldom lets go of
    /// another's samples.
    int channel_for(const Instrument& instrument);
    int choose(int channel, int program);
    void ring_out(Samples& samples);
    void render_until(Samples& samples, std::size_t length);

    FontLink font_;
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    /// The instrument that each MIDI channel plays, once chosen.
    std::array<std::optional<int>, midi_channels> programs_;
};

}  // namespace pellvane::bake::audio
