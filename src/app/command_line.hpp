#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace pellvane {

/// The options that every program which runs the game takes.
struct CommandLine {
    std::filesystem::path data_dir;  ///< Empty unless given.
    DeviceProfile device = DeviceProfile::desktop;
    bool simulator = false;
    std::optional<Size> size;
};

struct ProgramInfo {
    /// An option ("--name") or a required argument ("NAME") of one program alone.
    struct Argument {
        std::string name;
        std::string help;
        std::string* value;
    };

    /// An option without a value.
    struct Flag {
        std::string name;
        std::string help;
        bool* given;
    };

    std::string name;
    std::string description;
    std::vector<Argument> arguments;
    std::vector<Flag> flags;
};

/// Reads the command line and gives the exit status of `body`. Help, the version and mistakes are dealt with here, and
/// an exception becomes one line on standard error.
int run_program(int argc, char** argv, const ProgramInfo& info, const std::function<int(const CommandLine&)>& body);

}  // namespace pellvane
