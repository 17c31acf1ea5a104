/*
 * Reads a script line by line, hands each line's words to the command named by the first, and lets
 * the engine settle before the next. Commands, reporters and listeners belong to the driver and
 * outlive a restart; the game, its pilot and its subscriptions live together in Running and are
 * replaced as one.
 */
#include "drive/driver.hpp"

#include <fmt/format.h>

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/commands/commands.hpp"
#include "engine/base/startup_error.hpp"

namespace pellvane {

// The game is declared first because the pilot and the scope are built on its engine; they are
// also destroyed before it.
struct Driver::Running {
    explicit Running(const GameOptions& options) : game(options) {}
    // Emitted while all members are still alive.
    ~Running() { game.engine.exiting.emit(); }

    Game game;
    Pilot pilot{game.engine};
    Scope scope{game.engine};
};

Driver::Driver(GameOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // No game exists yet, so registering must not call game(); the commands ask for it when they
    // run.
    add_all_commands(*this);
    restart();
}

Driver::~Driver() = default;

void Driver::restart() {
    // The old game must be gone before the new one opens the same save folder.
    running_.reset();
    running_ = std::make_unique<Running>(options_);
    // Subscribed before settling, to catch sounds from the start itself.
    running_->scope.listen(engine().audio.started, [this](const std::string& path) { sounds_.push_back(path); });
    settle();
}

Game& Driver::game() const {
    return running_->game;
}

Engine& Driver::engine() const {
    return running_->game.engine;
}

Pilot& Driver::pilot() const {
    return running_->pilot;
}

void Driver::add_command(const std::string& usage, Command command) {
    commands_[Words(usage).word()] = {usage, std::move(command)};
}

void Driver::run_line(const std::string& line) {
    Words words(line);
    if (words.done()) return;
    const auto command = commands_.find(words.word());
    if (command == commands_.end()) throw DriveError("there is no such command; \"help\" lists them");
    command->second.run(words);
    // Checked once the command has run, so "city 3 4" moves to city 3 and then throws.
    if (!words.done()) throw DriveError("too many arguments for: " + command->second.usage);
    settle();
}

/// A start that cannot go on ends the script, in the game's own words.
void Driver::settle() const {
    engine().settle();
    if (const std::optional<std::string>& failure = engine().start_failure()) throw StartupError(*failure);
}

void Driver::run_script(std::istream& script) {
    std::string line;
    stopped_ = false;
    for (int number = 1; !stopped_ && std::getline(script, line); ++number) {
        try {
            run_line(line);
        } catch (const StartupError&) {
            throw;
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
    // Verdicts run after stop() too, and their errors carry no line number.
    for (const Verdict& verdict : verdicts_) verdict();
}

Driver::Json Driver::state() const {
    Json state = Json::object();
    for (const Reporter& report : reporters_) report(state);
    return state;
}

SceneParams Driver::scene_params(const std::string& scene, const Json& parameters) const {
    const auto reader = params_readers_.find(scene);
    if (reader != params_readers_.end()) return reader->second(parameters);
    // Without a reader, null and {} both pass as empty.
    if (!parameters.empty()) throw DriveError("that scene takes no parameters");
    return {};
}

std::vector<std::string> Driver::usages() const {
    std::vector<std::string> lines;
    for (const auto& [name, entry] : commands_) lines.push_back(entry.usage);
    return lines;
}

void Driver::shot(const std::string& file) {
    pilot().shot(file);
    for (const ShotListener& listener : shot_listeners_) listener(file);
}

void Driver::print(const std::string& line) {
    out_ << line << std::endl;
}

}  // namespace pellvane
