#pragma once

#include <algorithm>

#include "bake/audio/signal.hpp"
#include "bake/sound/patch_book.hpp"

namespace pellvane::bake::audio {

/// Curves are read once in this many samples.
inline constexpr std::size_t control_period = 16;

/// A value that passes through evenly spaced points while a layer sounds.
struct Curve {
    std::vector<double> points;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// Which playing of a patch this is.
struct Take {
    std::size_t variant = 0;  ///< Of the files of a family.
    std::size_t turn = 0;     ///< Of the repeats of a layer.

    /// Picks from "a|b|c" by variant, and from "a/b/c" by turn.
    std::string choose(const std::string& alternatives) const;
};

/// The settings of a layer for one playing: presets are spelled out, alternatives chosen and ranges rolled.
/// Everything here throws std::invalid_argument for a mistake.
class Settings {
public:
    Settings(const Words& words, const Presets& presets, Take take, Dice& dice);

    bool has(const std::string& key) const { return curves_.contains(key); }
    double number(const std::string& key) const { return curve(key).points.front(); }
    Curve curve(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback) const;

private:
    void set(const std::string& word, Take take, Dice& dice);

    std::map<std::string, Curve> curves_;
    std::map<std::string, std::string> texts_;
};

}  // namespace pellvane::bake::audio
