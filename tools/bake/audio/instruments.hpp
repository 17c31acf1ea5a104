#pragma once

#include <optional>
#include <string_view>

namespace pellvane::bake::audio {

/// A General MIDI instrument: either a program, or one drum of the kit.
struct Instrument {
    int program = 0;
    std::optional<int> drum_key;
};

/// Throws std::invalid_argument for an unknown name.
Instrument find_instrument(std::string_view name);

/// Takes a note letter and its # or b off the front of `text`, and gives its semitones above C.
/// Throws std::invalid_argument when there is none.
int take_pitch_class(std::string_view& text);

}  // namespace pellvane::bake::audio
