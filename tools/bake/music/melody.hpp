#pragma once

#include <filesystem>

#include "bake/audio/sampler.hpp"

namespace pellvane::bake::audio {

/// The tune of an ABC file as abc2midi plays it, timed in beats.
/// Throws SourceError for anything that abc2midi complains of, such as a bar of the wrong length.
Notes read_melody(const std::filesystem::path& file);

}  // namespace pellvane::bake::audio
