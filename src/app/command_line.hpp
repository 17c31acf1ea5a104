#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

/// What the value of an option may be. A mistake says "--name takes " and `takes`.
struct ValueCheck {
    std::string kind;                                 ///< The value's name in the help, as in "--seed N".
    std::string takes;                                ///< What the value must be, as in "a whole number".
    std::function<bool(std::string_view)> fits = {};  ///< Any text fits where this is empty.
    /// What is wrong with a value that does not fit, told after `takes` and ", and ", as "notes.txt is a file".
    std::function<std::string(std::string_view)> why_not = {};
};

/// One of these words, taken as "a, b or c".
ValueCheck one_of(std::span<const std::string_view> words);
ValueCheck whole_number();
/// A number above 0 of what the kind names, as "MINUTES".
ValueCheck positive_number(std::string kind);

struct ProgramInfo {
    /// An option ("--name") or a required argument ("NAME") of one program alone.
    struct Argument {
        std::string name;
        std::string help;
        std::string* value;
        ValueCheck check = {"TEXT", "a value"};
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

/// Reads the command line and gives the exit status of `body`. Help and the version are dealt with here. A command line
/// that cannot be used gets one line on standard error that says what is wrong with it, and the status 2; an exception
/// from `body` becomes one line too.
int run_program(int argc, char** argv, const ProgramInfo& info, const std::function<int(const CommandLine&)>& body);

}  // namespace pellvane
