#pragma once

#include <filesystem>

#include "core/saves/save_files.hpp"
#include "engine/motion/task.hpp"

namespace pellvane {

struct Kit;

/// Tells the player that the save folder cannot be written, why, and that the game goes on without keeping anything.
void tell_of_lost_progress(Kit& kit, const UnwritableFolder& unwritable);

/// Tells the player that another copy of the game is using the save folder; `closed` runs once the player
/// has closed the alert.
void tell_of_folder_in_use(Kit& kit, const std::filesystem::path& folder, Callback closed);

}  // namespace pellvane
