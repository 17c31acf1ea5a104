/*
 * Runs one playthrough from the command line, prints its log and then a JSON report, and turns the
 * result into the exit code. The option table writes into one Arguments object, which play()
 * converts into PlayOptions once parsing is done.
 */
#include <iostream>

#include "app/launch.hpp"
#include "autoplay/playthrough.hpp"
#include "drive/words.hpp"
#include "engine/platform/folders.hpp"

namespace pellvane::autoplay {
namespace {

struct Arguments {
    std::string seed = "1", difficulty = "normal", language = "en", monkey, shots;
    bool tutorials = false;
};

/// The command line has made sure of the names.
Preferences read_preferences(const Arguments& given) {
    // Dereferenced without a check, which relies on the one_of() rule given for this option in
    // main().
    return {.difficulty = *parse_enum<Difficulty>(given.difficulty),
            .tutorials = given.tutorials,
            .language = given.language};
}

int play(const CommandLine& line, const Arguments& given) {
    // Declared first so that the folder outlives the playthrough that may save into it.
    const ScratchFolder fresh_saves;
    PlayOptions options{
        .game = {.engine = engine_options(line)}, .preferences = read_preferences(given), .shots = given.shots};
    // A data folder named on the command line wins; otherwise the run starts without earlier
    // saves.
    if (line.data_dir.empty()) options.game.engine.data_dir = fresh_saves.path();
    options.game.engine.seed = Words(given.seed).whole();
    // Minutes become a duration here, so 2.5 gives 150 seconds. Left unset, the run plays a single
    // game to its end.
    if (!given.monkey.empty()) options.monkey = Words(given.monkey).number() * 1min;
    const Report report = Playthrough(options, std::cout).play();
    std::cout << report.to_json() << std::endl;
    return report.sound() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace pellvane::autoplay

int main(int argc, char** argv) {
    // The option table keeps pointers to these fields and the callback a reference, so this must
    // live until run_program() returns.
    pellvane::autoplay::Arguments given;
    const pellvane::ProgramInfo info{
        "pellvane-autoplay",
        "Plays Pellvane offscreen, from the splash to victory or death. See docs/driver.md.",
        {{"--seed", "Of the game's random numbers (1)", &given.seed, pellvane::whole_number()},
         {"--difficulty", "easy, normal (the default) or hard", &given.difficulty,
          pellvane::one_of(names_of(pellvane::Difficulty{}))},
         {"--language", "en (the default), ga, es, it, ca or nb", &given.language,
          pellvane::one_of(pellvane::language_ids)},
         {"--monkey", "Play for this many game minutes, with random input mixed in", &given.monkey,
          pellvane::positive_number("MINUTES")},
         {"--shots", "Write screenshots to this folder", &given.shots, {"DIR", "a folder"}}},
        {{"--tutorials", "Play with the story and the tutorials", &given.tutorials}}};
    return pellvane::run_program(argc, argv, info,
                                 [&](const auto& line) { return pellvane::autoplay::play(line, given); });
}
