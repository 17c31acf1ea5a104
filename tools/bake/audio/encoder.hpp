#pragma once

#include <filesystem>
#include <string>

#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

/// The bytes of a WAV or MP3 file, by the extension of `name`. Both decode to exactly the length that went in.
/// Throws std::invalid_argument for any other extension.
std::string encode(const Channels& channels, const std::filesystem::path& name);

}  // namespace pellvane::bake::audio
