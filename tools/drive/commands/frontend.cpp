// Starting a game without going through the title, and the language.

#include <algorithm>

#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"
#include "frontend/new_game.hpp"
#include "kit/kit.hpp"

namespace pellvane {

namespace {

// Starts a new game or changes the language straight from a script, saving the settings each time,
// and raises DriveError for a difficulty or language it does not know.
void new_game(Words& words, Game& game) {
    // With no words left the difficulty is normal; an unknown word leaves this empty, and the
    // throw below comes before any setting is touched.
    const auto difficulty = words.done() ? Difficulty::normal : parse_enum<Difficulty>(words.word());
    if (!difficulty) throw DriveError("a game is easy, normal or hard");
    Settings& settings = game.core.settings;
    settings.difficulty = *difficulty;
    settings.ftue_on = words.take("tutorials");
    settings.story_on = false;
    game.core.profile.settings_write();
    new_game_setup(game.world);
    // The settings must be filled in by now, because the first scene is chosen from them.
    game.engine.scenes.go_to(first_scene_of_game(settings));
}

/// As the language sheet does it, without its sound or rewards.
void speak(Words& words, Game& game) {
    const std::string id = words.word();
    if (std::ranges::count(language_ids, id) == 0) throw DriveError("the languages are en, ga, es, it, ca and nb");
    game.kit.strings.setLanguage(id);
    game.core.profile.settings_write();
    // Sent after the strings have changed, so that whoever handles it reads the new language.
    game.core.messages.send_message<msg::LanguageUpdate>();
}

}  // namespace

void add_frontend_commands(Driver& driver) {
    driver.add_command("new-game [DIFFICULTY [tutorials]]",
                       [&driver](Words& words) { new_game(words, driver.game()); });
    driver.add_command("language CODE", [&driver](Words& words) { speak(words, driver.game()); });
}

}  // namespace pellvane
