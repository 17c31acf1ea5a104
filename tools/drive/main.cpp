/*
 * Reads the command line into one options object, then plays a script from a file or standard
 * input on a Driver that writes to standard output. The option table in main holds pointers into
 * that object, and the callback given to run_program passes it by reference to drive, which turns
 * its fields into engine options.
 */
#include <fstream>
#include <iostream>

#include "app/launch.hpp"
#include "drive/driver.hpp"
#include "engine/platform/folders.hpp"

namespace pellvane {
namespace {

struct DriveOptions {
    std::string seed = "1", script, sound_recording;
    bool read_only_saves = false;
    bool record_buses = false;
};

int drive(const CommandLine& line, const DriveOptions& asked) {
    const std::string& script = asked.script;
    std::ifstream file(script);
    // Whether the file opened does not matter for "-", which reads standard input instead.
    if (script != "-" && !file) throw DriveError("Cannot read the script " + script + ".");
    // Declared before the Driver is made, so it outlives the run. Its path is used only when the
    // command line leaves data_dir empty.
    const ScratchFolder fresh_saves;
    EngineOptions options = engine_options(line);
    if (options.data_dir.empty()) options.data_dir = fresh_saves.path();
    options.seed = Words(asked.seed).whole();
    options.read_only_saves = asked.read_only_saves;
    options.sound_recording = asked.sound_recording;
    options.record_buses = asked.record_buses;
    Driver({.engine = options}, std::cout).run_script(script == "-" ? std::cin : file);
    return 0;
}

}  // namespace
}  // namespace pellvane

int main(int argc, char** argv) {
    pellvane::DriveOptions drive;
    const pellvane::ProgramInfo info{
        "pellvane-drive",
        "Plays Pellvane offscreen from a script, as fast as it can. See docs/driver.md.",
        {{"--seed", "Of the game's random numbers (1)", &drive.seed, pellvane::whole_number()},
         {"--record",
          "Writes all that the game plays to this WAV file, in step with game time",
          &drive.sound_recording,
          {"FILE", "a file"}},
         {"SCRIPT", "A file, or - for standard input", &drive.script, {"FILE", "a file"}}},
        {{"--read-only-saves", "The save folder refuses every write, as on a read-only file system",
          &drive.read_only_saves},
         {"--record-buses", "Writes each bus of the mix beside the recording too, as it is heard before the limiter",
          &drive.record_buses}}};
    return pellvane::run_program(argc, argv, info, [&](const auto& line) { return pellvane::drive(line, drive); });
}
