/*
 * Turns a chart and a tune timed in beats into one player's notes, timed in seconds. A player
 * without a pattern gets the tune, perhaps harmonised or picked; one with a pattern gets notes
 * built bar by bar from its step letters and the chord at each step. Both routes work in beats,
 * and the last pass of `part` shortens, swings and converts the notes, so anything looked up by
 * beat must come before it.
 */
#include "bake/music/arranger.hpp"

#include <algorithm>

namespace pellvane::bake::audio {
namespace {

/// In beats; absorbs rounding, so that a note on a bar line belongs to the bar that it opens.
constexpr double slack = 0.01;
/// Notes are let go of a little early, so that the next one is heard to start. A note that ends on the end of a loop
/// is held through it instead: the tune starts again at once, and a gap there would be heard as a breath at every
/// turn of the loop. Its ring past the end is added to the start.
constexpr double held_share = 0.92;
constexpr double strum_beats = 0.015;
constexpr double tremolo_beats = 0.25;
/// Where a swung off-beat falls in its beat.
constexpr double swung_half = 0.64;
constexpr double touch_variation = 6;
constexpr int accented = 118, plain = 96, ghosted = 68;

/// The lowest note of a player's register, which is the E of its octave.
int register_floor(int octave) {
    constexpr int e = 4;
    return (octave + 1) * semitones_per_octave + e;
}

bool plays_in(const Player& player, const Bar& bar) {
    return player.turns.empty() || player.turns.find(std::to_string(bar.turn)) != std::string::npos;
}

// Tries keys downward from a minor third below until one is in the chord. Under E (64) over C
// major it passes 61 and settles on 60.
int harmony_under(int key, const Chord& chord) {
    constexpr int minor_third = 3;
    int below = key - minor_third;
    while (!chord.contains(below)) --below;
    return below;
}

void add_tremolo(Notes& notes, const Note& note) {
    constexpr int upstroke_softening = 16;
    for (int stroke = 0; stroke * tremolo_beats < note.length - slack; ++stroke) {
        notes.push_back({note.start + stroke * tremolo_beats, tremolo_beats, note.key,
                         note.velocity - stroke % 2 * upstroke_softening});
    }
}

}  // namespace

// Keeps a reference to the chart, which must therefore outlive the arranger.
Arranger::Arranger(const Chart& chart, Notes melody) : chart_(chart), melody_(std::move(melody)) {
    const auto overruns = [&](const Note& note) { return note.start + note.length > chart.beats() + slack; };
    if (std::ranges::any_of(melody_, overruns)) throw std::invalid_argument("the tune has more bars than the chords");
}

Notes Arranger::part(const Player& player) const {
    Notes notes;
    if (player.pattern.empty()) {
        notes = lead(player);
    } else {
        for (std::size_t bar = 0; bar < chart_.bars.size(); ++bar) accompany(notes, player, bar);
    }
    Dice dice(std::to_string(player.instrument.program));
    for (Note& note : notes) {
        // `rings_through` and `seconds` expect beats, so the start is overwritten last. The length
        // is the difference of two converted times because swing makes it depend on where the note
        // falls.
        const double held = rings_through(note) ? 1 : held_share;
        note.length = (seconds(note.start + note.length) - seconds(note.start)) * held;
        note.start = seconds(note.start);
        note.velocity += static_cast<int>(touch_variation * dice.noise());
    }
    return notes;
}

Notes Arranger::lead(const Player& player) const {
    Notes notes;
    for (Note note : melody_) {
        if (!plays_in(player, bar_at(note.start))) continue;
        if (player.harmony) note.key = harmony_under(note.key, chord_at(note.start));
        note.key += player.octave * semitones_per_octave;
        if (player.tremolo && note.length > 1 - slack) {
            add_tremolo(notes, note);
        } else {
            notes.push_back(note);
        }
    }
    return notes;
}

void Arranger::accompany(Notes& notes, const Player& player, std::size_t bar) const {
    if (!plays_in(player, chart_.bars[bar])) return;
    const std::string& steps = player.pattern[chart_.bars[bar].place % player.pattern.size()];
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '.' || steps[i] == '-') continue;
        const double step_beats = chart_.beats_per_bar / steps.size();
        // Dashes prolong a step, but not past the bar: if they run to its end the search gives
        // npos, which is clipped to the size. In a bar of 4 beats, the first note of "x--.x..."
        // lasts 3 steps of 0.5 beats.
        const std::size_t end = std::min(steps.find_first_not_of('-', i + 1), steps.size());
        const int velocity = steps[i] == 'X' ? accented : steps[i] == 'o' ? ghosted : plain;
        const double start = bar * chart_.beats_per_bar + i * step_beats;
        const double length = (end - i) * step_beats;
        double delay = 0;
        for (const int key : keys(steps[i], register_floor(player.octave), start)) {
            notes.push_back({start + delay, length - delay, key, velocity});
            // The keys of a chord start one after another yet end together. The cap leaves each of
            // them at least half the length of the step.
            delay = std::min(delay + strum_beats, length / 2);
        }
    }
}

std::vector<int> Arranger::keys(char step, int floor, double beat) const {
    constexpr int sixth = 9, flat_seventh = 10, octave = semitones_per_octave;
    const Chord& chord = chord_at(beat);
    const int root = chord.key_from(floor);
    const int third = root + chord.intervals[1];
    const int fifth = root + chord.intervals[2];
    std::vector<int> voicing;
    // Each chord tone takes its lowest key from the floor up, so the root need not be at the
    // bottom: C major from 52 gives 52, 55 and 60. Sorting makes the strum run upward.
    for (const int interval : chord.intervals) voicing.push_back(chord.key_from(floor, interval));
    std::ranges::sort(voicing);
    switch (step) {
        case '1':
        case 'x':
        case 'X':
        case 'o': return {root};
        case '3': return {third};
        case '5': return {fifth};
        case '6': return {root + sixth};
        case '7': return {root + flat_seventh};
        case '8': return {root + octave};
        case 't': return {third + octave};
        case 'v': return {chord.key_from(floor, chord.intervals[2])};
        // Leads into the next beat from a semitone below its root. After the last bar, `bar_at`
        // wraps round to the first.
        case '>': return {chord_at(std::floor(beat + slack) + 1).key_from(floor) - 1};
        case 'p': return {root, fifth};
        case 'c': return voicing;
        default: throw std::invalid_argument(std::string("unknown step '") + step + "'");
    }
}

bool Arranger::rings_through(const Note& note) const {
    return chart_.loops && note.start + note.length > chart_.beats() - slack;
}

const Bar& Arranger::bar_at(double beat) const {
    return chart_.bars[static_cast<std::size_t>((beat + slack) / chart_.beats_per_bar) % chart_.bars.size()];
}

const Chord& Arranger::chord_at(double beat) const {
    const std::vector<Chord>& chords = bar_at(beat).chords;
    // The slack goes in before the remainder is taken, so progress stays below 1 and the index in
    // range. With two chords in 4 beats, beat 2 gives 2.01 / 4 * 2, which picks the second.
    const double progress = std::fmod(beat + slack, chart_.beats_per_bar) / chart_.beats_per_bar;
    return chords[static_cast<std::size_t>(progress * chords.size())];
}

// Swing stretches the first half of each beat and squeezes the second: 0.5 moves by 0.28 * 0.5 to
// 0.64, 0.75 moves to 0.82, and whole beats stay put.
double Arranger::seconds(double beat) const {
    if (chart_.swings) {
        const double within = beat - std::floor(beat);
        beat += (2 * swung_half - 1) * std::min(within, 1 - within);
    }
    return beat * chart_.beat_seconds;
}

}  // namespace pellvane::bake::audio
