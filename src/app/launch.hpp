#pragma once

#include "app/command_line.hpp"
#include "engine/engine.hpp"

namespace pellvane {

/// The name of the game's folders of assets and saves.
inline constexpr const char* kFolderName = "pellvane";

/// What the command line asks for, on the installed assets. Throws StartupError.
EngineOptions engine_options(const CommandLine& line);

}  // namespace pellvane
