/*
 * Reads a score's header lines and %% directives, one line at a time, into a chart. `ChartReader`
 * gathers the players and the chords of each named section as lines arrive; only `finish`, called
 * once after the last line, lays the sections out in playing order. Other lines, such as those of
 * the tune, are passed over. Mistakes are thrown without a position, and `blaming` is given the
 * file and line to go with them.
 */
#include "bake/music/chart.hpp"

#include <map>
#include <span>

namespace pellvane::bake::audio {
namespace {

using Arguments = std::span<const std::string>;

/// Where each kind of player sits unless the score says otherwise.
struct Seat {
    // A lead's octave shifts the tune, so 0 leaves it as written; for the others it picks the
    // register that their keys are built up from.
    int octave;
    double decibels;
    double room;
    bool has_pattern;
};

const std::map<std::string, Seat> seats{
    {"%%lead", {0, 0, 0.35, false}},
    {"%%bass", {1, -3, 0.02, true}},
    {"%%riff", {3, -7, 0.25, true}},
    {"%%drum", {0, -10, 0.12, true}},
};

void apply_option(Player& player, const std::string& word) {
    const Words sides = split(word, '=');
    const std::string& key = sides.front();
    const std::string& value = sides.back();
    // clang-format off
    if (word == "harmony") player.harmony = true;
    else if (word == "tremolo") player.tremolo = true;
    else if (key == "in") player.turns = value;
    else if (key == "octave") player.octave = static_cast<int>(to_number(value));
    else if (key == "db") player.decibels = to_number(value);
    else if (key == "pan") player.pan = to_number(value);
    else if (key == "room") player.room = to_number(value);
    else throw std::invalid_argument("unknown option '" + word + "'");
    // clang-format on
}

Player parse_player(int line, const Seat& seat, Arguments words) {
    const std::size_t required = seat.has_pattern ? 2 : 1;
    if (words.size() < required)
        throw std::invalid_argument("a player needs an instrument, and all but leads a pattern");
    Player player;
    player.line = line;
    player.instrument = find_instrument(words[0]);
    // A lead's pattern stays empty, which is how the arranger knows to give it the tune.
    if (seat.has_pattern) player.pattern = split(words[1], '|');
    player.octave = seat.octave;
    player.decibels = seat.decibels;
    player.room = seat.room;
    // Applied after the seat's defaults, so that options override them.
    for (const std::string& word : words.subspan(required)) apply_option(player, word);
    return player;
}

/// Reads "6/8" as 3 beats.
double to_beats(const std::string& fraction) {
    constexpr int beats_per_whole_note = 4;
    const Words terms = split(fraction, '/');
    if (terms.size() != 2 || to_number(terms[0]) <= 0 || to_number(terms[1]) <= 0) {
        throw std::invalid_argument("'" + fraction + "' is not a length such as 3/4");
    }
    return beats_per_whole_note * to_number(terms[0]) / to_number(terms[1]);
}

class ChartReader {
public:
    void read(int line, const Words& words) {
        const std::string& head = words.front();
        if (head.starts_with("%%")) read_directive(line, head, Arguments(words).subspan(1));
        if (head.starts_with("M:")) chart_.beats_per_bar = to_beats(head.substr(2));
        if (head.starts_with("Q:")) read_tempo(split(head.substr(2), '='));
        // The first P: gives the playing order and each later one opens a section: P:ABA at the
        // top, then P:A before the chords of A.
        if (head.starts_with("P:")) (order_.empty() ? order_ : section_) = head.substr(2);
    }

    // With the order ABA, two bars in A and one in B, the turns run 1, 1, 2, 3, 3 and the places
    // 0, 1, 0, 0, 1.
    Chart finish() {
        if (order_.empty() || chart_.players.empty()) throw std::invalid_argument("a score needs P: and players");
        int turn = 0;
        for (const char letter : order_) {
            const std::string name(1, letter);
            // Looking up an unknown name adds an empty section, so one test covers both sections
            // never opened and those without chords.
            if (sections_[name].empty()) throw std::invalid_argument("section " + name + " has no %%chords");
            ++turn;
            int place = 0;
            for (const auto& chords : sections_[name]) chart_.bars.push_back({chords, turn, place++});
        }
        return chart_;
    }

private:
    void read_directive(int line, const std::string& name, Arguments words) {
        // clang-format off
        if (seats.contains(name)) chart_.players.push_back(parse_player(line, seats.at(name), words));
        else if (name == "%%chords") read_chords(words);
        else if (name == "%%swing") chart_.swings = true;
        else if (name == "%%once") chart_.loops = false;
        else if (name == "%%wav") chart_.format = "wav";
        else throw std::invalid_argument("unknown directive '" + name + "'");
        // clang-format on
    }

    void read_tempo(const Words& sides) {
        constexpr double seconds_per_minute = 60;
        if (sides.size() != 2 || to_number(sides[1]) < 1)
            throw std::invalid_argument("expected a tempo like Q:1/4=120");
        // Q:3/8=80 counts 80 groups of 1.5 beats a minute, so a beat lasts 60 / 120 = 0.5 seconds.
        chart_.beat_seconds = seconds_per_minute / (to_beats(sides[0]) * to_number(sides[1]));
    }

    // Each word is a bar and commas divide it, so "C,G F" is two bars. Further %%chords lines add
    // bars to the same section.
    void read_chords(Arguments bars) {
        for (const std::string& bar : bars) {
            auto& chords = sections_[section_].emplace_back();
            for (const std::string& symbol : split(bar, ',')) chords.push_back(Chord::parse(symbol));
        }
    }

    Chart chart_;
    std::string order_;
    std::string section_;
    std::map<std::string, std::vector<std::vector<Chord>>> sections_;
};

}  // namespace

Chart read_chart(const std::filesystem::path& file) {
    ChartReader reader;
    int line = 0;
    for (const std::string& text : split(read_source(file), '\n')) {
        // Counted before blank lines are skipped, so that they do not shift the line numbers in
        // errors.
        ++line;
        if (const Words words = split_words(text); !words.empty()) {
            blaming(file, line, [&] { reader.read(line, words); });
        }
    }
    return blaming(file, 1, [&] { return reader.finish(); });
}

}  // namespace pellvane::bake::audio
