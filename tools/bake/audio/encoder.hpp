#pragma once

#include <filesystem>
#include <string>

#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

enum class Ending { stops, loops };

/// The bytes of a WAV or MP3 file, by the extension of `name`. Both decode to exactly the length that went in, and a
/// loop joins its end to its start as smoothly as it runs anywhere else. Throws std::invalid_argument for any other
/// extension.
std::string encode(const Channels& channels, const std::filesystem::path& name, Ending ending = Ending::stops);

}  // namespace pellvane::bake::audio
