/*
 * Turns the words of a layer into checked values for one playing of it. The constructor walks the
 * words in order, replaces preset names by their contents and passes each KEY=VALUE to set(),
 * which chooses among alternatives, rolls ranges and stores a curve or a text. Later settings
 * replace earlier ones of the same key, so a layer can override a preset named before it. Keys
 * that were not given fall back to the defaults in `numeric_keys`, which is also the list of
 * numeric keys that exist.
 */
#include "bake/sound/settings.hpp"

#include <fmt/format.h>

namespace pellvane::bake::audio {
namespace {

// The bounds are inclusive and apply to each point of a curve. The fallback is used as it stands
// when the key is absent.
struct Range {
    double fallback;
    double lowest;
    double highest;
};

constexpr double longest = 120;
constexpr Range frequency{220, 0.1, 20000};
constexpr Range amount{0, 0, 1};
constexpr Range pause{0, 0, longest};

// clang-format off
const std::map<std::string, Range> numeric_keys{
    {"at", pause}, {"len", {0.3, 0.001, longest}}, {"gain", {1, 0, 10}}, {"speed", {1, 0.1, 10}},
    {"times", {1, 1, 2000}}, {"every", pause}, {"scatter", pause}, {"fall", {1, 0, 2}},
    {"hz", frequency}, {"tune", {0, -48, 48}}, {"vib", {0, 0, 24}}, {"vibhz", {6, 0.01, 2000}},
    {"lp", frequency}, {"bp", frequency}, {"hp", frequency}, {"q", {0.8, 0.1, 200}},
    {"attack", {0.001, 0, longest}}, {"env", amount}, {"fade", pause}, {"trem", amount}, {"tremhz", {10, 0.01, 2000}},
    {"drive", {0, 0, 100}}, {"room", amount}, {"tail", {0.7, 0.05, 10}},
    {"size", {1, 0.2, 5}}, {"rasp", amount}, {"breath", {0.08, 0, 1}}, {"lilt", {0, 0, 12}},
    {"step", {0.12, 0.005, 10}},
};
// clang-format on

/// A number, or one drawn from "low~high".
double roll(const std::string& text, Dice& dice) {
    const std::size_t tilde = text.find('~');
    // Only a range uses up a draw, so turning a plain number into a range shifts all later rolls
    // from the same dice.
    if (tilde == std::string::npos) return to_number(text);
    return dice.between(to_number(text.substr(0, tilde)), to_number(text.substr(tilde + 1)));
}

Curve parse_curve(const std::string& key, const std::string& text, Dice& dice) {
    if (!numeric_keys.contains(key)) throw std::invalid_argument("unknown setting '" + key + "'");
    const Range& range = numeric_keys.at(key);
    Curve curve;
    for (const std::string& point : split(text, '>')) {
        // Each point is rolled by itself and checked after the roll: "800>200~300" starts at 800
        // and ends somewhere from 200 to 300.
        const double value = curve.points.emplace_back(roll(point, dice));
        if (value < range.lowest || value > range.highest) {
            throw std::invalid_argument(fmt::format("{} must be from {} to {}", key, range.lowest, range.highest));
        }
    }
    return curve;
}

}  // namespace

double Curve::at(double progress) const {
    // Needs at least one point. With the points 800, 200 and 100, progress 0.25 gives position
    // 0.5, halfway between the first two: 500.
    const double position = std::clamp(progress, 0.0, 1.0) * (points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // At progress 1 the index is already the last point, and the min() keeps its neighbour inside
    // the vector.
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - index);
}

std::string Take::choose(const std::string& alternatives) const {
    // Variants are split first, so each may have its own turns: "a/b|c" gives a, b, a for variant
    // 0 and c throughout for variant 1. Both counts wrap round.
    const Words by_variant = split(alternatives, '|');
    const Words by_turn = split(by_variant[variant % by_variant.size()], '/');
    return by_turn[turn % by_turn.size()];
}

Settings::Settings(const Words& words, const Presets& presets, Take take, Dice& dice) {
    for (const std::string& word : words) {
        if (word.find('=') != std::string::npos) {
            set(word, take, dice);
            continue;
        }
        const std::string name = take.choose(word);
        if (!presets.contains(name)) throw std::invalid_argument("unknown preset '" + name + "'");
        // Goes straight to set(), which insists on KEY=VALUE, so a preset cannot name another
        // preset.
        for (const std::string& setting : presets.at(name)) set(setting, take, dice);
    }
}

Curve Settings::curve(const std::string& key) const {
    // An absent key becomes a curve of one point, constant throughout. A key missing from the
    // table makes at() throw.
    return has(key) ? curves_.at(key) : Curve{{numeric_keys.at(key).fallback}};
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    return texts_.contains(key) ? texts_.at(key) : fallback;
}

void Settings::set(const std::string& word, Take take, Dice& dice) {
    const Words sides = split(word, '=');
    if (sides.size() != 2) throw std::invalid_argument("expected KEY=VALUE, not '" + word + "'");
    const std::string& key = sides[0];
    // Chosen before the curve is parsed, so alternatives may be whole curves: "hz=220>440|330"
    // glides in one variant and holds in the next.
    const std::string value = take.choose(sides[1]);
    // These hold words, not numbers. They are kept apart from the curves, so has() does not report
    // them.
    if (key == "say" || key == "notes") {
        texts_[key] = value;
    } else {
        curves_[key] = parse_curve(key, value, dice);
    }
}

}  // namespace pellvane::bake::audio
