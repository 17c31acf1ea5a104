// Going straight to a screen.

#include <nlohmann/json.hpp>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"

namespace pellvane {

namespace {

// Goes straight to a scene, lays one over the current screen as an overlay, or restarts, with the
// optional JSON turned into the parameters of the named scene.
struct Destination {
    std::string name;
    SceneParams params;
};

Destination read_destination(Words& words, const Driver& driver) {
    const std::string name = words.word();
    // Checked before the JSON is parsed, so a wrong name is reported as such.
    if (!driver.engine().scenes.has(name)) throw DriveError("there is no such scene");
    // No JSON counts as an empty object, so the scene's parameter reader can apply its defaults.
    // rest() takes all that is left.
    return {name, driver.scene_params(name, Driver::Json::parse(words.done() ? "{}" : words.rest()))};
}

}  // namespace

void add_scene_commands(Driver& driver) {
    driver.add_command("scene NAME [JSON]", [&driver](Words& words) {
        const auto [name, params] = read_destination(words, driver);
        driver.engine().scenes.go_to(name, params);
    });
    driver.add_command("overlay NAME [JSON]", [&driver](Words& words) {
        const auto [name, params] = read_destination(words, driver);
        driver.engine().scenes.show_overlay(name, params);
    });
    driver.add_command("restart", [&driver](Words&) { driver.restart(); });
}

}  // namespace pellvane
