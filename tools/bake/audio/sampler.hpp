#pragma once

#include <fluidsynth.h>

#include <memory>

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

/// Shares a busy part out among synthesisers, which play them the faster. Their voices are simply added, so together
/// they sound as one would.
std::vector<Notes> share_out(const Instrument& instrument, const Notes& part);

/// Plays General MIDI instruments from the sound font, one at a time and dry, loading only the samples that it needs.
class Sampler {
public:
    /// Throws std::invalid_argument when the sound font is missing.
    Sampler();

    /// `notes` are timed in seconds. The result lasts until the last of them has died away.
    Samples play(const Instrument& instrument, const Notes& notes);

private:
    void render_until(Samples& samples, std::size_t length);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace pellvane::bake::audio
