/*
 * Parses the text of a *.sfx file into a PatchBook. A line that starts in the first column is a
 * heading, which declares a sound, a patch or a preset; an indented line is a layer of the sound
 * or patch last opened. Names of patches and presets used by layers are not looked up here, only
 * kept as words with their line numbers for the synthesiser to resolve and to blame.
 */
#include "bake/sound/patch_book.hpp"

#include <regex>

#include "bake/audio/levels.hpp"

namespace pellvane::bake::audio {
namespace {

/// A sound that tells the player something, over any music: the loudest is a rainy road's.
SoundKind feedback(double lufs, bool is_transient = false) {
    return {.lufs = lufs,
            .floor_lufs = levels::feedback_floor(levels::rainy_road_median_lufs),
            .is_transient = is_transient};
}

// The names in the entries are left empty and are filled in by parse_sound(). Kinds without a
// floor are those that need not stand out of the music.
const std::map<std::string, SoundKind> kinds{
    {"blast", feedback(-13)},
    {"gun", feedback(-17)},
    {"creature", feedback(-17)},
    // A creature's cry that the town carries from afar, over its bed.
    {"call",
     {.lufs = -17, .floor_lufs = levels::feedback_floor(levels::town_bed_heard(), levels::background_call_volume)}},
    {"jingle", feedback(-17)},
    {"voice", feedback(-18)},
    {"impact", feedback(-19)},
    {"machine", feedback(-20)},
    {"prop", feedback(-22)},
    {"control", feedback(-23, true)},
    // The chatter of a crowd, which only fills the air.
    {"murmur", {.lufs = -22}},
    {"hum", {.lufs = levels::hum_lufs}},
    {"bed", {.lufs = levels::bed_lufs, .is_bed = true}},
};

/// "gib-{1..3}.mp3" and "{left,right}.mp3" stand for several paths.
Words expand_paths(const std::string& pattern) {
    // Groups: 1 is the text before the braces, 2 and 3 the ends of a range, 4 a list and 5 the
    // text after. Only one pair of braces is expanded, and three digits at most keep a range
    // short.
    static const std::regex family(R"((.*)\{(?:(\d{1,3})\.\.(\d{1,3})|([\w,/-]+))\}(.*))");
    std::smatch match;
    if (!std::regex_match(pattern, match, family)) return {pattern};
    Words paths = match[4].matched ? split(match.str(4), ',') : Words{};
    if (match[2].matched) {
        for (int number = std::stoi(match[2]); number <= std::stoi(match[3]); ++number) {
            // Leading zeros are lost: "{01..03}" gives 1, 2 and 3.
            paths.push_back(std::to_string(number));
        }
    }
    // Happens when a range runs backwards, as in "{3..1}".
    if (paths.empty()) throw std::invalid_argument("'" + pattern + "' names no file");
    for (std::string& path : paths) path = match.str(1) + path + match.str(5);
    return paths;
}

double parse_loop(std::string_view word) {
    constexpr std::string_view key = "loop=";
    // A word with another key counts as 0 seconds, so it fails the same test as a loop that is too
    // short.
    const double seconds = word.starts_with(key) ? to_number(word.substr(key.size())) : 0;
    if (seconds < 0.01) throw std::invalid_argument("expected loop=SECONDS");
    return seconds;
}

Sound parse_sound(int line, const Words& words) {
    if (words.size() != 3 && words.size() != 4) throw std::invalid_argument("expected: sound PATH KIND [loop=SECONDS]");
    Sound sound{line, expand_paths(words[1]), {}, std::nullopt, {}};
    // Kinds are dealt out to the files in turn: three files with "gun|impact" become gun, impact,
    // gun.
    for (const std::string& name : split(words[2], '|')) {
        if (!kinds.contains(name)) throw std::invalid_argument("unknown kind of sound '" + name + "'");
        SoundKind& kind = sound.kinds.emplace_back(kinds.at(name));
        kind.name = name;
    }
    if (words.size() == 4) sound.loop_seconds = parse_loop(words[3]);
    return sound;
}

template <typename Value>
Value& define(std::map<std::string, Value>& table, const Words& words) {
    if (words.size() < 2) throw std::invalid_argument("a " + words[0] + " needs a name");
    if (table.contains(words[1])) throw std::invalid_argument("'" + words[1] + "' is defined twice");
    // Creates an empty entry. References into a std::map stay valid as more are added, so the
    // caller may keep this one.
    return table[words[1]];
}

/// Adds what a heading declares, and returns the patch that the layers under it belong to, if any.
Patch* add_heading(PatchBook& book, int line, const Words& words) {
    // The pointer leads into a vector that may move when the next sound is added. That is harmless
    // only because the reader replaces its pointer at every heading.
    if (words[0] == "sound") return &book.sounds.emplace_back(parse_sound(line, words)).patch;
    if (words[0] == "patch") return &define(book.patches, words);
    if (words[0] != "preset") throw std::invalid_argument("expected sound, patch or preset, not '" + words[0] + "'");
    Words& preset = define(book.presets, words);
    // define() has made sure that there are at least two words, so this range is valid; it is
    // empty for a preset without settings.
    preset.assign(words.begin() + 2, words.end());
    // A preset holds its settings on its own line, so an indented line under it is refused.
    return nullptr;
}

}  // namespace

PatchBook read_patch_book(const std::filesystem::path& file) {
    PatchBook book;
    book.file = file;
    Patch* open_patch = nullptr;
    int line = 0;
    for (const std::string& text : split(read_source(file), '\n')) {
        // Counted before blank lines are skipped, so that numbers match the file.
        ++line;
        // Cuts off a comment. Without one, find() gives npos and the whole line is kept.
        const Words words = split_words(text.substr(0, text.find("//")));
        if (words.empty()) continue;
        // Looks at the raw text, as splitting into words has lost the indentation.
        if (!text.starts_with(' ') && !text.starts_with('\t')) {
            open_patch = blaming(file, line, [&] { return add_heading(book, line, words); });
        } else if (open_patch) {
            open_patch->push_back({line, words[0], Words(words.begin() + 1, words.end())});
        } else {
            throw SourceError(file, line, "a layer needs a sound or a patch above it");
        }
    }
    return book;
}

}  // namespace pellvane::bake::audio
