/*
 * Turns the parsed command line into engine options, finding the assets by folder name and leaving
 * data_dir empty unless one was given.
 */
#include "app/launch.hpp"

#include "engine/platform/folders.hpp"

namespace pellvane {

EngineOptions engine_options(const CommandLine& line) {
    return {.icon = "_gfx/ui/window_icon.png",
            .asset_dir = find_asset_folder(kFolderName),
            .data_dir = line.data_dir,
            .device = line.device,
            .simulator = line.simulator,
            .screen = line.size};
}

}  // namespace pellvane
