#pragma once

#include <map>
#include <string>

#include "engine/audio/audio.hpp"

namespace pellvane {

struct AudioFile {
    std::string file;  ///< Below "_sfx".
    int channel = 0;   ///< Its own channel, or 0 for any free one.
    int loops = 0;     ///< -1 repeats it until it is stopped.
    Bus bus = Bus::effects;

    std::string path() const { return "_sfx/" + file; }
};

using SoundTable = std::map<std::string, AudioFile, std::less<>>;

/// Every effect of the game, by its sound id.
const SoundTable& audio_files();

/// How many ids `prefix` 1, `prefix` 2 and so on there are before the first gap; at least 1.
int family_size(const std::string& prefix);

}  // namespace pellvane
