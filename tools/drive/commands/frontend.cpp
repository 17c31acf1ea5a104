// Starting a game without going through the title.

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"
#include "frontend/new_game.hpp"

namespace pellvane {

namespace {

void new_game(Words& words, Game& game) {
    const auto difficulty = words.done() ? Difficulty::normal : parse_enum<Difficulty>(words.word());
    if (!difficulty) throw DriveError("a game is easy, normal or hard");
    Settings& settings = game.core.settings;
    settings.difficulty = *difficulty;
    settings.ftue_on = words.take("tutorials");
    settings.story_on = false;
    game.core.profile.settings_write();
    new_game_setup(game.world);
    game.engine.scenes.go_to(first_scene_of_game(settings));
}

}  // namespace

void add_frontend_commands(Driver& driver) {
    driver.add_command("new-game [DIFFICULTY [tutorials]]",
                       [&driver](Words& words) { new_game(words, driver.game()); });
}

}  // namespace pellvane
