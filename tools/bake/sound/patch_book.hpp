#pragma once

#include <map>
#include <optional>

#include "bake/audio/words.hpp"

namespace pellvane::bake::audio {

/// One line of a patch: what makes the noise, and how it is shaped.
struct Layer {
    int line = 0;
    std::string source;
    Words settings;
};

using Patch = std::vector<Layer>;
using Presets = std::map<std::string, Words>;

/// Sounds of one kind are equally loud.
struct SoundKind {
    double lufs = 0;
    bool is_bed = false;  ///< Long, in stereo, and measured like music.
    /// For a sound that tells the player something: how loud its loudest 50 ms must be to stand out of the music.
    std::optional<double> floor_lufs = std::nullopt;
    /// A click or a tap, which saturation would ruin: it reaches its floor by gain and the limiter alone.
    bool is_transient = false;
    std::string name;
};

/// A patch that becomes files: one for each variant.
struct Sound {
    int line = 0;
    Words paths;
    std::vector<SoundKind> kinds;  ///< One for each file in turn.
    std::optional<double> loop_seconds;
    Patch patch;

    const SoundKind& kind(std::size_t variant) const { return kinds[variant % kinds.size()]; }
};

/// The contents of one *.sfx file.
struct PatchBook {
    std::filesystem::path file;
    Presets presets;
    std::map<std::string, Patch> patches;
    std::vector<Sound> sounds;
};

/// Throws SourceError.
PatchBook read_patch_book(const std::filesystem::path& file);

}  // namespace pellvane::bake::audio
