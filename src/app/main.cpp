/*
 * Starts the program: run_program reads the command line and calls play, which completes the
 * options, builds the game and runs it.
 */
#include <chrono>

#include "app/game.hpp"
#include "app/launch.hpp"
#include "engine/platform/folders.hpp"

namespace pellvane {
namespace {

int play(const CommandLine& line) {
    EngineOptions options = engine_options(line);
    if (options.data_dir.empty()) options.data_dir = find_save_folder(kFolderName);
    options.interactive = true;
    options.seed = std::chrono::system_clock::now().time_since_epoch().count();
    Game game({.engine = options});
    // Must follow the constructor, which applies the saved window setting.
    if (line.size) game.engine.platform.set_fullscreen(false);
    game.engine.run();
    // Throws after the message was shown, so the exit status tells of failure.
    game.stop_if_save_folder_in_use();
    return 0;
}

}  // namespace
}  // namespace pellvane

int main(int argc, char** argv) {
    const pellvane::ProgramInfo info{"pellvane", "Drive an armed taco truck across what is left of North America."};
    return pellvane::run_program(argc, argv, info, pellvane::play);
}
