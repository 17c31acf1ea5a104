#pragma once

#include "bake/audio/signal.hpp"

namespace pellvane::bake::audio {

/// The echoes alone of `dry` in a room where they die away in `seconds`. Each `side` of a stereo pair has its own.
Samples reverberate(const Samples& dry, double seconds, int side = 0);

}  // namespace pellvane::bake::audio
