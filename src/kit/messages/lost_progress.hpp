#pragma once

#include "core/saves/save_files.hpp"

namespace pellvane {

struct Kit;

/// Tells the player that the save folder cannot be written, why, and that the game goes on without keeping anything.
void tell_of_lost_progress(Kit& kit, const UnwritableFolder& unwritable);

}  // namespace pellvane
