#pragma once

#include <string_view>
#include <vector>

namespace pellvane::bake::audio {

struct Chord {
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root: itself, third, fifth, and perhaps one more.

    /// Reads a symbol such as "F#m7". Throws std::invalid_argument.
    static Chord parse(std::string_view symbol);

    bool contains(int key) const;

    /// The lowest key from `floor` up that lies `interval` above some octave of the root.
    int key_from(int floor, int interval = 0) const;
};

}  // namespace pellvane::bake::audio
