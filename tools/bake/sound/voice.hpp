#pragma once

#include "bake/sound/settings.hpp"

namespace pellvane::bake::audio {

/// A throat and mouth sounding the letters of `say`, for people and beasts alike. Each '?' is a random syllable.
/// Throws std::invalid_argument for a letter that it cannot make.
Samples speak(const Settings& settings, Dice& dice);

}  // namespace pellvane::bake::audio
