#pragma once

#include "bake/audio/instruments.hpp"
#include "bake/audio/words.hpp"
#include "bake/music/chord.hpp"

namespace pellvane::bake::audio {

/// One member of the band. With a pattern it accompanies; without one it plays the tune.
struct Player {
    int line = 0;
    Instrument instrument;
    Words pattern;      ///< One string of steps for each bar, repeated through a section.
    std::string turns;  ///< The digits of the sections of the playing order that it plays in; empty for all.
    int octave = 0;
    double decibels = 0;
    double pan = 0;
    double room = 0;
    bool harmony = false;  ///< Plays a chord tone under each note of the tune.
    bool tremolo = false;  ///< Picks long notes over and over.
};

struct Bar {
    std::vector<Chord> chords;  ///< They share the bar evenly.
    int turn = 0;               ///< Its section's place in the playing order, from 1.
    int place = 0;              ///< Its place in that section, from 0.
};

/// All of a score but its tune. A beat is a quarter note.
struct Chart {
    double beat_seconds = 0.5;
    double beats_per_bar = 4;
    bool swings = false;
    bool loops = true;
    std::string format = "mp3";
    std::vector<Player> players;
    std::vector<Bar> bars;  ///< As played, with sections repeated.

    double beats() const { return beats_per_bar * bars.size(); }
};

/// Throws SourceError.
Chart read_chart(const std::filesystem::path& file);

}  // namespace pellvane::bake::audio
