#include "app/command_line.hpp"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/base/log.hpp"
#include "engine/platform/profiles.hpp"
#include "engine/platform/window.hpp"

namespace pellvane {

namespace {

/// The usual status of a program given a command line that it cannot use.
constexpr int kUsageStatus = 2;

/// The whole text as a number, or nothing.
template <class T>
std::optional<T> read_number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    return value;
}

std::optional<Size> read_size(std::string_view text) {
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const auto width = read_number<int>(text.substr(0, by)), height = read_number<int>(text.substr(by + 1));
    if (!width || !height || std::min(*width, *height) < kSmallestWindowSide ||
        std::max(*width, *height) > kLargestWindowSide) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

std::optional<DeviceProfile> read_device(std::string_view name) {
    const auto found = std::ranges::find(kProfileModels, name, &ProfileModel::name);
    return found == kProfileModels.end() ? std::nullopt : std::optional(found->profile);
}

/// "a", "a and b", "a, b and c", with "or" or "and" as the last joint.
std::string listed(std::span<const std::string> words, std::string_view joint) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? fmt::format(" {} ", joint) : ", ";
        text += words[i];
    }
    return text;
}

/// What the parser did not take, but for "--", which only ends the options. An empty one is named, as it shows nothing.
std::vector<std::string> stray_words_of(const CLI::App& app) {
    std::vector<std::string> words = app.remaining();
    std::erase(words, "--");
    for (std::string& word : words) {
        if (word.empty()) word = "an empty argument";
    }
    return words;
}

/// Registers the options and says what was wrong with a command line in a line of its own, in the words of what each
/// option takes rather than the parser's names for its errors.
class OptionReader {
public:
    explicit OptionReader(CLI::App& app) : app_(app) {}

    void add(const std::string& name, const ValueCheck& check, const std::string& help,
             std::function<void(const std::string&)> take) {
        takes_[name] = name + " takes " + check.takes;
        // An empty value is as good as none: "--data-dir ''" must not mean the default folder.
        const auto checked = [this, name, check, take = std::move(take)](const std::string& text) {
            if (text.empty()) throw CLI::ValidationError(takes_.at(name));
            if (check.fits && !check.fits(text)) {
                throw CLI::ValidationError(takes_.at(name) + (check.why_not ? ", and " + check.why_not(text) : ""));
            }
            take(text);
        };
        CLI::Option* option = app_.add_option_function<std::string>(name, checked, help)->type_name(check.kind);
        option->required(!name.starts_with('-'));
    }

    void add_flag(const std::string& name, const std::string& help, bool& given) {
        app_.add_flag(name, given, help)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }

    std::string mistake(const CLI::ParseError& error) const {
        // The parser stops at the first problem it finds, which may be a consequence of a stray word before it.
        if (!stray_words_of(app_).empty()) return stray_words();
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return mismatch(error.what());
        return error.what();
    }

private:
    /// The parser names the option before a colon.
    std::string mismatch(const std::string& what) const {
        const std::string name = what.substr(0, what.find(':'));
        const CLI::Option* option = app_.get_option_no_throw(name);
        if (option && option->count() > 1) return name + " is given more than once";
        const auto takes = takes_.find(name);
        return takes == takes_.end() ? what : takes->second;
    }

    std::string stray_words() const {
        const std::vector<std::string> words = stray_words_of(app_);
        const auto option = std::ranges::find_if(
            words, [](const std::string& word) { return word.size() > 1 && word.starts_with('-'); });
        if (option != words.end()) return "there is no option " + option->substr(0, option->find('='));
        return listed(words, "and") + (words.size() == 1 ? " was not expected" : " were not expected");
    }

    CLI::App& app_;
    std::map<std::string, std::string> takes_;
};

std::filesystem::file_status status_of(std::string_view path) {
    std::error_code unknown;
    return std::filesystem::status(path, unknown);
}

/// The help as the manual gives it: what the program is, how to start it, then each value and option that it takes.
class HelpText : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const override {
        std::string text = app->get_description() + "\n\n" + make_usage(app, name) + "\n";
        for (const CLI::Option* option : app->get_options(positional)) text += make_option(option, true);
        for (const CLI::Option* option : app->get_options(std::not_fn(positional))) text += make_option(option, false);
        return text;
    }

    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::string line = "  " + name + " [options]";
        for (const CLI::Option* option : app->get_options(positional)) line += " " + option->get_name();
        return line + "\n";
    }

    /// A value's kind, as in "--seed N"; a value given by its place is named by itself.
    std::string make_option_opts(const CLI::Option* option) const override {
        if (option->get_positional() || option->get_type_size() == 0) return "";
        return " " + option->get_type_name();
    }

private:
    static bool positional(const CLI::Option* option) { return option->get_positional(); }
};

/// A folder, or a path where there is nothing yet, for the game to make the folder.
ValueCheck folder() {
    return {.kind = "DIR",
            .takes = "a folder",
            .fits =
                [](std::string_view text) {
                    const std::filesystem::file_status found = status_of(text);
                    return !std::filesystem::exists(found) || std::filesystem::is_directory(found);
                },
            .why_not =
                [](std::string_view text) {
                    return std::string(text) +
                           (std::filesystem::is_regular_file(status_of(text)) ? " is a file" : " is not a folder");
                }};
}

void describe(OptionReader& reader, CLI::App& app, const ProgramInfo& info, CommandLine& line) {
    app.allow_extras();
    app.formatter(std::make_shared<HelpText>());
    app.set_help_flag("-h,--help", "Say what the options are, and stop");
    reader.add("--data-dir", folder(), "Keep saves and settings in this folder",
               [&](auto& text) { line.data_dir = text; });
    std::vector<std::string_view> devices;
    for (const ProfileModel& model : kProfileModels) devices.push_back(model.name);
    reader.add("--device", one_of(devices), "Run as desktop (the default), ios, android or tablet",
               [&](auto& text) { line.device = *read_device(text); });
    const ValueCheck size{"WxH", fmt::format("WxH, each from {} to {}", kSmallestWindowSide, kLargestWindowSide),
                          [](std::string_view text) { return read_size(text).has_value(); }};
    reader.add("--size", size, "Play in a window of this size", [&](auto& text) { line.size = read_size(text); });
    reader.add_flag("--simulator", "A simulator run: no splash, and the system's pointer stays", line.simulator);
    for (const auto& [name, help, value, check] : info.arguments) {
        reader.add(name, check, help, [value](auto& text) { *value = text; });
    }
    for (const auto& [name, help, given] : info.flags) reader.add_flag(name, help, *given);
    // Last, so that the version is given only once every value before it has been checked.
    app.set_version_flag("--version", info.name + " " PELLVANE_VERSION, "Say which version this is, and stop");
}

/// Whether the word gives a flag a value, as "--simulator=1" does.
bool gives_flag_a_value(const CLI::App& app, std::string_view word) {
    const std::size_t equals = word.find('=');
    if (!word.starts_with("--") || equals == std::string_view::npos) return false;
    const CLI::Option* option = app.get_option_no_throw(std::string(word.substr(0, equals)));
    return option && option->get_expected_max() == 0;
}

/// The parser would read "--flag=1" as the flag and "--flag=no" as its absence, but a flag takes no value at all.
void refuse_valued_flags(const CLI::App& app, std::span<char* const> words) {
    for (const std::string_view word : words) {
        if (word == "--") return;
        if (gives_flag_a_value(app, word))
            throw CLI::ValidationError(std::string(word.substr(0, word.find('='))) + " takes no value");
    }
}

/// Parses, and throws ExtrasError for stray words, which the parser itself would report only after other mistakes.
void parse(CLI::App& app, int argc, char** argv) {
    refuse_valued_flags(app, std::span(argv, static_cast<std::size_t>(argc)).subspan(1));
    app.parse(argc, argv);
    if (const auto words = stray_words_of(app); !words.empty()) throw CLI::ExtrasError(words);
}

}  // namespace

ValueCheck one_of(std::span<const std::string_view> words) {
    const std::vector<std::string> names(words.begin(), words.end());
    return {"NAME", listed(names, "or"),
            [names](std::string_view word) { return std::ranges::count(names, word) > 0; }};
}

ValueCheck whole_number() {
    return {"N", "a whole number", [](std::string_view text) { return read_number<int>(text).has_value(); }};
}

ValueCheck positive_number(std::string kind) {
    return {std::move(kind), "a number above 0", [](std::string_view text) {
                const auto number = read_number<double>(text);
                return number && *number > 0;
            }};
}

int run_program(int argc, char** argv, const ProgramInfo& info, const std::function<int(const CommandLine&)>& body) {
    CLI::App app(info.description, info.name);
    OptionReader reader(app);
    CommandLine line;
    describe(reader, app, info, line);
    try {
        parse(app, argc, argv);
        return body(line);
    } catch (const CLI::ParseError& error) {
        // --help and --version answer a command line that is otherwise sound; a stray word makes it unsound.
        if (error.get_exit_code() == 0 && stray_words_of(app).empty()) return app.exit(error);
        // The words are echoed escaped, as the log writes them, so that each mistake stays one harmless line.
        fmt::print(stderr, "{}: {}; see --help\n", info.name, printable(reader.mistake(error)));
        return kUsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", printable(error.what()));
        return EXIT_FAILURE;
    }
}

}  // namespace pellvane
