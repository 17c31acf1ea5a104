#pragma once

#include "bake/sound/settings.hpp"

namespace pellvane::bake::audio {

/// Makes a steady wave die away like something struck, unless the layer gives it an envelope of its own.
void strike(Samples& samples, const Settings& settings);

/// Applies a layer's speed, filters, envelope, tremolo, drive and room in that order, and leaves its peak at 1.
void shape(Samples& samples, const Settings& settings);

}  // namespace pellvane::bake::audio
