#pragma once

#include "bake/audio/sampler.hpp"

namespace pellvane::bake::audio {

/// The notes of all tracks of a standard MIDI file, timed in beats. Throws std::invalid_argument if it is cut short.
Notes read_midi_notes(std::string_view bytes);

}  // namespace pellvane::bake::audio
