#include <fstream>
#include <iostream>

#include "app/launch.hpp"
#include "drive/driver.hpp"
#include "engine/platform/folders.hpp"

namespace pellvane {
namespace {

int drive(const CommandLine& line, const std::string& seed, const std::string& script) {
    std::ifstream file(script);
    if (script != "-" && !file) throw DriveError("Cannot read the script " + script + ".");
    const ScratchFolder fresh_saves;
    EngineOptions options = engine_options(line);
    if (options.data_dir.empty()) options.data_dir = fresh_saves.path();
    options.seed = Words(seed).whole();
    Driver({.engine = options}, std::cout).run_script(script == "-" ? std::cin : file);
    return 0;
}

}  // namespace
}  // namespace pellvane

int main(int argc, char** argv) {
    std::string seed = "1", script;
    const pellvane::ProgramInfo info{"pellvane-drive",
                                     "Plays Pellvane offscreen from a script, as fast as it can. See docs/driver.md.",
                                     {{"--seed", "Of the game's random numbers (1)", &seed, pellvane::whole_number()},
                                      {"SCRIPT", "A file, or - for standard input", &script, {"FILE", "a file"}}}};
    return pellvane::run_program(argc, argv, info,
                                 [&](const auto& line) { return pellvane::drive(line, seed, script); });
}
