#pragma once

#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "app/game.hpp"
#include "drive/pilot.hpp"
#include "drive/words.hpp"

namespace pellvane {

/// Runs the real game offscreen by the commands of a script; see docs/driver.md. The commands and the fields of `state`
/// come from the files in commands/.
class Driver {
public:
    using Json = nlohmann::json;
    using Command = std::function<void(Words& arguments)>;
    using Reporter = std::function<void(Json& state)>;
    using ParamsReader = std::function<SceneParams(const Json& parameters)>;
    using ShotListener = std::function<void(const std::string& file)>;
    /// Throws DriveError when the script that has played to its end should fail all the same.
    using Verdict = std::function<void()>;

    Driver(GameOptions options, std::ostream& out);
    ~Driver();

    /// The first word of `usage` names the command.
    void add_command(const std::string& usage, Command command);
    void add_state(Reporter reporter) { reporters_.push_back(std::move(reporter)); }
    /// Lets `scene NAME JSON` hand that scene its parameters.
    void add_scene_params(const std::string& scene, ParamsReader reader) { params_readers_[scene] = std::move(reader); }
    /// Told of each `shot`, once it has been written.
    void add_shot_listener(ShotListener listener) { shot_listeners_.push_back(std::move(listener)); }
    void add_verdict(Verdict verdict) { verdicts_.push_back(std::move(verdict)); }

    /// Throws DriveError.
    void run_line(const std::string& line);
    /// Stops at the first line that fails, and throws DriveError with that line and the reason, or with the verdict's.
    void run_script(std::istream& script);
    /// Ends the script after the line that is running, as if it ended there.
    void stop() { stopped_ = true; }
    /// Closes the game and starts it again on the same save folder.
    void restart();

    /// Ask each time: a restart replaces them.
    Game& game() const;
    Engine& engine() const;
    Pilot& pilot() const;

    Json state() const;
    SceneParams scene_params(const std::string& scene, const Json& parameters) const;
    std::vector<std::string> usages() const;
    /// The sounds that have started since the list was last cleared.
    std::vector<std::string>& sounds() { return sounds_; }
    void print(const std::string& line);
    /// Writes a screenshot, and tells the shot listeners.
    void shot(const std::string& file);

private:
    void settle() const;
    struct Entry {
        std::string usage;
        Command run;
    };
    struct Running;

    GameOptions options_;
    std::ostream& out_;
    std::map<std::string, Entry> commands_;
    std::vector<Reporter> reporters_;
    std::map<std::string, ParamsReader> params_readers_;
    std::vector<ShotListener> shot_listeners_;
    std::vector<Verdict> verdicts_;
    std::vector<std::string> sounds_;
    bool stopped_ = false;
    std::unique_ptr<Running> running_;
};

}  // namespace pellvane
