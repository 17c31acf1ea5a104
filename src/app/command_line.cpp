#include "app/command_line.hpp"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/platform/profiles.hpp"

namespace pellvane {

namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;
/// The usual status of a program given a command line that it cannot use.
constexpr int kUsageStatus = 2;

Size parse_size(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char by = 0;
    const bool read = in >> width >> by >> height && by == 'x' && in.eof();
    if (!read || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError(fmt::format("--size takes WxH, each from {} to {}", kShortestSide, kLongestSide));
    }
    return {width, height};
}

DeviceProfile parse_device(const std::string& name) {
    const auto found = std::ranges::find(kProfileModels, name, &ProfileModel::name);
    if (found == kProfileModels.end()) throw CLI::ValidationError("--device takes desktop, ios, android or tablet");
    return found->profile;
}

void describe(CLI::App& app, const ProgramInfo& info, CommandLine& line) {
    const auto option = [&](const char* name, const char* kind, const char* help,
                            std::function<void(const std::string&)> take) {
        app.add_option_function<std::string>(name, take, help)->type_name(kind);
    };
    app.set_version_flag("--version", info.name + " " PELLVANE_VERSION);
    option("--data-dir", "DIR", "Keep saves and settings in this folder", [&](auto& text) { line.data_dir = text; });
    option("--device", "NAME", "Run as desktop (the default), ios, android or tablet",
           [&](auto& text) { line.device = parse_device(text); });
    option("--size", "WxH", "Play in a window of this size", [&](auto& text) { line.size = parse_size(text); });
    app.add_flag("--simulator", line.simulator, "A simulator run: no splash, and the system's pointer stays");
    for (const auto& [name, help, value] : info.arguments) app.add_option(name, *value, help)->required(name[0] != '-');
    for (const auto& [name, help, given] : info.flags) app.add_flag(name, *given, help);
}

/// What was wrong with the command line, in a line of its own, without the parser's names for its errors.
std::string mistake(const CLI::App& app, const CLI::ParseError& error) {
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        // The parser names the option before a colon.
        const std::string name = what.substr(0, what.find(':'));
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option && option->get_type_name() != "TEXT") return name + " takes " + option->get_type_name();
        if (option) return name + " needs a value";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        const std::string unexpected = what.substr(what.rfind(": ") + 2);
        return unexpected.starts_with('-') ? "there is no option " + unexpected : unexpected + " was not expected";
    }
    return what;
}

}  // namespace

int run_program(int argc, char** argv, const ProgramInfo& info, const std::function<int(const CommandLine&)>& body) {
    CLI::App app(info.description, info.name);
    CommandLine line;
    describe(app, info, line);
    try {
        app.parse(argc, argv);
        return body(line);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);  // --help and --version
        fmt::print(stderr, "{}: {}; see --help\n", info.name, mistake(app, error));
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace pellvane
