#include "app/command_line.hpp"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/platform/profiles.hpp"

namespace pellvane {

namespace {

constexpr int kShortestSide = 64, kLongestSide = 8192;

Size parse_size(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char by = 0;
    const bool read = in >> width >> by >> height && by == 'x' && in.eof();
    if (!read || std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
    }
    return {width, height};
}

DeviceProfile parse_device(const std::string& name) {
    const auto found = std::ranges::find(kProfileModels, name, &ProfileModel::name);
    if (found == kProfileModels.end()) throw CLI::ValidationError("--device", "there is no device called " + name);
    return found->profile;
}

void describe(CLI::App& app, const ProgramInfo& info, CommandLine& line) {
    const auto option = [&](const char* name, const char* kind, const char* help,
                            std::function<void(const std::string&)> take) {
        app.add_option_function<std::string>(name, take, help)->type_name(kind);
    };
    app.set_version_flag("--version", info.name + " " PELLVANE_VERSION);
    app.failure_message(CLI::FailureMessage::help);
    option("--data-dir", "DIR", "Keep saves and settings in this folder", [&](auto& text) { line.data_dir = text; });
    option("--device", "NAME", "Run as desktop (the default), ios, android or tablet",
           [&](auto& text) { line.device = parse_device(text); });
    option("--size", "WxH", "Play in a window of this size", [&](auto& text) { line.size = parse_size(text); });
    app.add_flag("--simulator", line.simulator, "A simulator run: no splash, and the system's pointer stays");
    for (const auto& [name, help, value] : info.arguments) app.add_option(name, *value, help)->required(name[0] != '-');
    for (const auto& [name, help, given] : info.flags) app.add_flag(name, *given, help);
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
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace pellvane
