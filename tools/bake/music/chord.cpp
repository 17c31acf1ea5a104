/*
 * Parses chord symbols and finds a chord's keys by arithmetic on semitones within an octave.
 */
#include "bake/music/chord.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "bake/audio/instruments.hpp"
#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

Chord Chord::parse(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}},   {"sus", {0, 5, 7}},
    };
    std::string_view quality = symbol;
    const int root = take_pitch_class(quality);
    if (!qualities.contains(quality)) throw std::invalid_argument("unknown chord '" + std::string(symbol) + "'");
    return {root, qualities.at(quality)};
}

// A key is in the chord if the search upward from it, for one of the intervals, stops at that same
// key.
bool Chord::contains(int key) const {
    return std::ranges::any_of(intervals, [&](int interval) { return key_from(key, interval) == key; });
}

int Chord::key_from(int floor, int interval) const {
    // The remainder takes the sign of the difference: root 0 from floor 28 gives -4, which becomes
    // a rise of 8, to key 36.
    const int rise = (root + interval - floor) % semitones_per_octave;
    return floor + (rise < 0 ? rise + semitones_per_octave : rise);
}

}  // namespace pellvane::bake::audio
