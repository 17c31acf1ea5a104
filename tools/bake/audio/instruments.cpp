/*
 * Turns instrument names and note letters into the numbers that MIDI uses. Two fixed tables hold
 * the programs, counted from 0, and the drum keys, and a name is looked up among the programs
 * first. Note parsing works apart from the tables and consumes what it reads, so that a caller can
 * carry on with the rest of the text.
 */
#include "bake/audio/instruments.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace pellvane::bake::audio {
namespace {

// clang-format off
const std::map<std::string_view, int> programs{
    {"piano", 0}, {"honky-tonk", 3}, {"electric-piano", 4}, {"clavinet", 7}, {"celesta", 8}, {"glockenspiel", 9},
    {"music-box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"tubular-bells", 14},
    {"organ", 16}, {"combo-organ", 17}, {"rock-organ", 18}, {"church-organ", 19}, {"accordion", 21},
    {"harmonica", 22}, {"bandoneon", 23}, {"nylon-guitar", 24}, {"steel-guitar", 25}, {"jazz-guitar", 26},
    {"clean-guitar", 27}, {"muted-guitar", 28}, {"overdrive-guitar", 29}, {"distortion-guitar", 30},
    {"upright-bass", 32}, {"finger-bass", 33}, {"picked-bass", 34}, {"fretless-bass", 35}, {"violin", 40},
    {"cello", 42}, {"tremolo-strings", 44}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47}, {"strings", 48},
    {"choir", 52}, {"oohs", 53}, {"orchestra-hit", 55}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58},
    {"muted-trumpet", 59}, {"french-horn", 60}, {"brass", 61}, {"alto-sax", 65}, {"tenor-sax", 66},
    {"baritone-sax", 67}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"flute", 73}, {"pan-flute", 75},
    {"whistle", 78}, {"ocarina", 79}, {"square-lead", 80}, {"warm-pad", 89}, {"banjo", 105}, {"fiddle", 110},
    {"tinkle-bell", 112}, {"steel-drum", 114}, {"applause", 126},
};

// These are note numbers, each of which picks a drum instead of a pitch. A name that also stood in
// `programs` would never be found here.
const std::map<std::string_view, int> drum_keys{
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"floor-tom", 41}, {"hat", 42}, {"pedal-hat", 44},
    {"tom", 45}, {"open-hat", 46}, {"crash", 49}, {"ride", 51}, {"tambourine", 54}, {"cowbell", 56},
    {"vibraslap", 58}, {"bongo", 60}, {"conga", 63}, {"low-conga", 64}, {"timbale", 65}, {"cabasa", 69},
    {"maracas", 70}, {"guiro", 73}, {"long-guiro", 74}, {"claves", 75}, {"woodblock", 76}, {"low-woodblock", 77},
    {"sleigh-bells", 83}, {"castanets", 85},
};
// clang-format on

}  // namespace

Instrument find_instrument(std::string_view name) {
    if (programs.contains(name)) return {programs.at(name), std::nullopt};
    // The program is only a filler here: 0 is also the piano, so a drum is told by its `drum_key`
    // being set.
    if (drum_keys.contains(name)) return {0, drum_keys.at(name)};
    throw std::invalid_argument("unknown instrument '" + std::string(name) + "'");
}

int take_pitch_class(std::string_view& text) {
    // A letter's index is its semitones above C, with dots for the black keys: G stands at 7.
    constexpr std::string_view keyboard = "C.D.EF.G.A.B";
    // Past this check the search below cannot fail, since `keyboard` holds every letter from A to
    // G. Lower case is refused, and `text` is still whole when this throws.
    if (text.empty() || text.front() < 'A' || text.front() > 'G') {
        throw std::invalid_argument("'" + std::string(text) + "' does not start with a note");
    }
    const int natural = static_cast<int>(keyboard.find(text.front()));
    text.remove_prefix(1);
    // Takes one accidental at most; a second stays in `text`.
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // The sum is not wrapped into 0 to 11: Cb gives 0 - 1 = -1, and B# gives 11 + 1 = 12.
    return natural + accidental;
}

}  // namespace pellvane::bake::audio
