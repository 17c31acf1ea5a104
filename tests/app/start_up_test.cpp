#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "core/collision.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

/// Fills `to` with links to all the assets of `from` but one.
void link_assets_but(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::filesystem::path& left_out) {
    // The iterator reaches a folder before its contents, so the parent of each link exists when
    // the link is made. A link stores its target as given, so `from` has to be absolute: a
    // relative target would be looked up from the link's own folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        // The comparison below is between paths relative to `from`, such as _gfx/ui/logo.png. An
        // absolute `left_out` would match nothing, and every file would be linked.
        const std::filesystem::path name = entry.path().lexically_relative(from);
        if (entry.is_directory())
            std::filesystem::create_directories(to / name);
        else if (name != left_out)
            std::filesystem::create_symlink(entry.path(), to / name);
    }
}

// With no first scene opened, a test can look at settings and saves alone or change to the scene
// it wants.
GameOptions on_empty_screen(Sandbox& sandbox, DeviceProfile device = DeviceProfile::desktop) {
    return {.engine = sandbox.options(device), .open_first_scene = false};
}

TEST(StartUp, AFirstStartLeavesScrambledSavesThatASecondReads) {
    Sandbox sandbox;
    {
        Game first(on_empty_screen(sandbox));
        for (const char* name : {file_save_settings, file_player_data}) {
            // Nothing has been written by the test yet, so both files must come from the start
            // itself. They are searched as raw bytes: a save in plain text would show the word.
            const std::string content = first.engine.files.read(Folder::documents, name).value();
            EXPECT_EQ(content.find("meta"), std::string::npos) << name;
        }
        // Fullscreen is what a first start gives. Saving the opposite means that the second game
        // can only have its windowed state from the file.
        EXPECT_TRUE(first.engine.platform.fullscreen());
        first.core.settings.windowed = true;
        first.core.profile.settings_write();
        first.core.player_data.highscore = {.score = 7};
        first.core.profile.player_data_flush();
        // This change comes after the flush and is never flushed itself. The second game must find
        // 7, so the end of the first game may not save the 8 either.
        first.core.player_data.highscore->score = 8;
    }
    // The first game is destroyed at the brace above, so the two never have the saves open
    // together.
    Game second(on_empty_screen(sandbox));
    EXPECT_FALSE(second.engine.platform.fullscreen());
    EXPECT_EQ(second.core.player_data.highscore->score, 7);
    EXPECT_EQ(sandbox.logged("JSON Error"), 0);
}

TEST(StartUp, ASaveLargerThanAnyTheGameWritesIsDamagedAndNeitherReadNorKept) {
    for (const char* name : {file_player_data, file_save_settings, file_save_inv}) {
        // A new sandbox for each name keeps the log counts below to one damaged file.
        Sandbox sandbox;
        const std::filesystem::path file = sandbox.saves() / name;
        std::ofstream(file).put('{');
        // The stream above is a temporary, closed at the end of its statement, before the file is
        // resized. Growing the file to 100 GiB leaves a hole that takes next to no disk where the
        // file system supports sparse files. The shift needs the wide type, since 100 << 30 does
        // not fit a 32-bit int.
        std::filesystem::resize_file(file, std::uintmax_t{100} << 30);
        Game game(on_empty_screen(sandbox));
        // The inventory is read by request here, so that the case of file_save_inv has a read to
        // refuse.
        game.core.inv.read();
        EXPECT_EQ(sandbox.logged("ERROR: " + file.string() + ": File too large"), 1) << name;
        // Together with the count above, this shows that the refusal is the only error: nothing
        // went on to parse the content and complain again.
        EXPECT_EQ(sandbox.logged("ERROR"), 1) << name;
        game.core.profile.settings_write();
        game.core.profile.player_data_flush();
        game.core.inv.write();
        // A write that went into the old file without cutting it short would leave it at 100 GiB,
        // so the small size proves that it was replaced or truncated.
        EXPECT_LT(std::filesystem::file_size(file), 100'000u) << name;
    }
}

TEST(StartUp, ADeviceOpensOnTheSplashAndASimulatorRunOnTheTitle) {
    Sandbox sandbox;
    {
        // open_first_scene keeps its default here, unlike in on_empty_screen, so the game picks
        // its own first scene.
        Game device({.engine = sandbox.options()});
        EXPECT_EQ(device.core.scenes.current_scene_id(), scene_id::splash);
        EXPECT_FALSE(device.engine.display.root().find("loading"));
        EXPECT_FALSE(device.core.settings.windowed);
    }
    EngineOptions simulator = sandbox.options(DeviceProfile::android);
    simulator.simulator = true;
    Game game({.engine = simulator});
    EXPECT_EQ(game.core.scenes.current_scene_id(), scene_id::title);
    EXPECT_FALSE(game.engine.display.root().find("loading"));
    // The profile is android, which has no crosshair on a device. The simulator flag is what
    // brings the crosshair and the mouse back.
    EXPECT_TRUE(game.core.cursor_obj);
    game.engine.input.feed_mouse_move({30, 40});
    game.engine.step();
    EXPECT_EQ(game.core.mouse(), Point(30, 40));
    // Before the first game the title's road shows the first truck, which is no cause for a warning: the only one is
    // that a desktop has no remote game services.
    for (int step = 0; step < 60; ++step) game.engine.step();
    // Comparing two counts lets the expected line appear any number of times, from either game.
    // Any other warning raises only the left side.
    EXPECT_EQ(sandbox.logged("WARNING"), sandbox.logged("WARNING: Remote game services are not supported"));
    EXPECT_EQ(sandbox.logged("ERROR"), 0);
}

TEST(StartUp, WithoutItsLogoTheGameEndsInAFailureThatNamesTheAssetFolder) {
    Sandbox sandbox;
    // The left-out path must match the name under the asset folder exactly, or the logo is linked
    // after all and the game starts.
    link_assets_but(sandbox.options().asset_dir, sandbox.own_assets(), "_gfx/ui/reduzovuvuzo_logo.png");
    Game game({.engine = sandbox.options_with_own_assets()});
    // The failure does not throw out of step: it is logged and an exit is requested. Only run
    // turns it into a StartupError.
    game.engine.step();
    EXPECT_EQ(sandbox.logged("ERROR: FATAL ERROR: Really? The logo isn't loading???"), 1);
    EXPECT_TRUE(game.engine.exit_requested());
    try {
        game.engine.run();
        ADD_FAILURE() << "a start without the logo ended as a success";
    } catch (const StartupError& error) {
        // The right side is a std::string, so the text is compared and not the pointer that what()
        // returns.
        EXPECT_EQ(error.what(),
                  "The game cannot start without its logo, _gfx/ui/reduzovuvuzo_logo.png, which it "
                  "cannot read in " +
                      sandbox.own_assets().string() + ".");
    }
}

TEST(StartUp, TheCrosshairFollowsTheMouseAboveTheFadeAndBelowTheBars) {
    Sandbox sandbox;
    Game game(on_empty_screen(sandbox));
    game.core.scenes.change_scene(scene_id::title);
    game.engine.step();
    // Until the mouse first reports, the crosshair is nowhere to be seen, least of all in a corner.
    const Bounds screen{0, 0, game.core.env.W, game.core.env.H};
    // The crosshair object exists already, so its place is tested by its bounds lying wholly off
    // the screen.
    EXPECT_FALSE(doAABBsOverlap(game.core.cursor_obj->content_bounds(), screen));
    game.engine.input.feed_mouse_move({30, 40});
    game.engine.step();
    const auto& layers = game.engine.display.root().children();
    EXPECT_EQ(game.core.cursor_obj->position(), Point(30, 40));
    // The place is counted from the end, so layers added beneath the crosshair do not matter. Four
    // layers lie above it, the letterbox last; another one added above it changes the 5.
    EXPECT_EQ(layers[layers.size() - 5], game.core.cursor_obj);
    EXPECT_EQ(layers.back()->name, "Letterbox");
}

TEST(StartUp, APhoneHasNoCrosshairAndTapsToFire) {
    Sandbox sandbox;
    Game game(on_empty_screen(sandbox, DeviceProfile::android));
    EXPECT_FALSE(game.core.cursor_obj);
    EXPECT_FALSE(game.core.settings.full_auto);
    game.engine.input.feed_mouse_move({30, 40});
    game.engine.step();
    // The same move that sets the mouse to (30, 40) on a desktop is ignored here, and the point
    // stays at its default.
    EXPECT_EQ(game.core.mouse(), Point());
}

/// Runs a program on the words and gives its status; `body` stands in for the game.
int run_on(const ProgramInfo& info, const std::vector<std::string>& words,
           const std::function<int(const CommandLine&)>& body) {
    // The first entry is the program's name, as in main. The pointers still belong to `info` and
    // `words`, which must outlive the call, and the casts only satisfy the type of argv.
    std::vector<char*> argv{const_cast<char*>(info.name.c_str())};
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    return run_program(static_cast<int>(argv.size()), argv.data(), info, body);
}

/// What a program said on standard error and its status; the body must not run.
std::pair<std::string, int> mistake_of(const ProgramInfo& info, const std::vector<std::string>& words) {
    bool ran = false;
    testing::internal::CaptureStderr();
    // The comma sets the flag and then returns 0, so a body that ran by mistake also shows up as a
    // wrong status.
    const int status = run_on(info, words, [&ran](const CommandLine&) { return ran = true, 0; });
    EXPECT_FALSE(ran);
    // Fetching the text also ends the capture. GoogleTest allows one capture of standard error at
    // a time, so the next call depends on this.
    return {testing::internal::GetCapturedStderr(), status};
}

TEST(CommandLine, AMistakeIsOneLineThatNamesWhatIsWrongAndEndsWithStatusTwo) {
    const ProgramInfo game{"pellvane", "The game."};
    Sandbox sandbox;
    const std::string file = (sandbox.own_assets() / "settings.txt").string();
    sandbox.write_asset("settings.txt", "{}");
    std::string seed, script, language;
    // The parsed words are stored through these pointers, so the three strings must live as long
    // as the tool. Unlike the game, the tool has a positional word, SCRIPT, and it is required.
    const ProgramInfo tool{"tool",
                           "A tool.",
                           {{"--seed", "Seed", &seed, whole_number()},
                            {"--language", "Language", &language, one_of(std::array<std::string_view, 2>{"en", "ga"})},
                            {"SCRIPT", "Script", &script, {"FILE", "a file"}}}};
    // Each row holds its program by reference. Where a line has two mistakes, the row fixes which
    // is told: for "later --fast=1" it is the unknown option, named without its value. Control
    // characters come out escaped, so a newline inside a word becomes \x0a and the message stays
    // one line.
    const std::tuple<const ProgramInfo&, std::vector<std::string>, std::string> cases[] = {
        {game, {"--size", "12"}, "pellvane: --size takes WxH, each from 64 to 8192; see --help\n"},
        {game, {"--size", "100x9000"}, "pellvane: --size takes WxH, each from 64 to 8192; see --help\n"},
        {game, {"--size", "100x100x"}, "pellvane: --size takes WxH, each from 64 to 8192; see --help\n"},
        {game, {"--size"}, "pellvane: --size takes WxH, each from 64 to 8192; see --help\n"},
        {game, {"--size", "100x100", "--size", "200x200"}, "pellvane: --size is given more than once; see --help\n"},
        {game, {"--device", "phone"}, "pellvane: --device takes desktop, ios, android or tablet; see --help\n"},
        {game, {"--data-dir"}, "pellvane: --data-dir takes a folder; see --help\n"},
        {game, {"--data-dir", ""}, "pellvane: --data-dir takes a folder; see --help\n"},
        {game, {"--data-dir="}, "pellvane: --data-dir takes a folder; see --help\n"},
        {game, {"--data-dir", file}, "pellvane: --data-dir takes a folder, and " + file + " is a file; see --help\n"},
        {game, {"--fast"}, "pellvane: there is no option --fast; see --help\n"},
        {game, {"later", "--fast=1"}, "pellvane: there is no option --fast; see --help\n"},
        {game, {"later"}, "pellvane: later was not expected; see --help\n"},
        {game, {"a", "b", "c"}, "pellvane: a, b and c were not expected; see --help\n"},
        {game, {"--", "later"}, "pellvane: later was not expected; see --help\n"},
        {game, {"two\nlines"}, "pellvane: two\\x0alines was not expected; see --help\n"},
        {game, {""}, "pellvane: an empty argument was not expected; see --help\n"},
        {game, {"\x1b[2Jclear"}, "pellvane: \\x1b[2Jclear was not expected; see --help\n"},
        {game, {"--\x1b]0;title\x07"}, "pellvane: there is no option --\\x1b]0;title\\x07; see --help\n"},
        {game, {"--simulator=often"}, "pellvane: --simulator takes no value; see --help\n"},
        {game, {"--simulator=1"}, "pellvane: --simulator takes no value; see --help\n"},
        {game, {"--simulator", "--simulator"}, "pellvane: --simulator is given more than once; see --help\n"},
        // Help and the version answer only a command line that is otherwise sound.
        {game, {"--help", "--bogus"}, "pellvane: there is no option --bogus; see --help\n"},
        {game, {"--version", "foo"}, "pellvane: foo was not expected; see --help\n"},
        {game, {"--version", "--size", "12"}, "pellvane: --size takes WxH, each from 64 to 8192; see --help\n"},
        {game, {"--help=yes"}, "pellvane: --help takes no value; see --help\n"},
        {tool, {"--bogus"}, "tool: there is no option --bogus; see --help\n"},
        {tool, {}, "tool: SCRIPT is required; see --help\n"},
        {tool, {"first", "second"}, "tool: second was not expected; see --help\n"},
        {tool, {""}, "tool: SCRIPT takes a file; see --help\n"},
        {tool, {"--seed", "1.5", "s"}, "tool: --seed takes a whole number; see --help\n"},
        {tool, {"s", "--seed"}, "tool: --seed takes a whole number; see --help\n"},
        {tool, {"--language", "xx", "s"}, "tool: --language takes en or ga; see --help\n"},
    };
    for (const auto& [info, words, said] : cases) {
        // The whole of standard error is compared, so a second line or a usage text would fail as
        // well.
        EXPECT_EQ(mistake_of(info, words), std::pair(said, 2)) << testing::PrintToString(words);
    }
}

TEST(CommandLine, AFolderOrAPlaceForOneIsTakenAndTheVersionAnswersAlone) {
    const ProgramInfo game{"pellvane", "The game."};
    Sandbox sandbox;
    // The loop takes one folder that exists and one that does not yet, and both must be accepted.
    std::filesystem::create_directories(sandbox.saves());
    for (const std::filesystem::path& folder : {sandbox.saves(), sandbox.saves() / "new"}) {
        CommandLine taken;
        // The 7 differs from the 0 of an answered question and the 2 of a mistake, so it shows
        // that the body's own status is passed on.
        EXPECT_EQ(run_on(game, {"--data-dir", folder.string(), "--simulator"},
                         [&taken](const CommandLine& line) { return taken = line, 7; }),
                  7);
        EXPECT_EQ(taken.data_dir, folder);
        EXPECT_TRUE(taken.simulator);
    }
    testing::internal::CaptureStdout();
    // The body would give 7, so a status of 0 shows that the version was answered in its place.
    EXPECT_EQ(run_on(game, {"--version"}, [](const CommandLine&) { return 7; }), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with("pellvane "));
    // The help speaks as the rest of the game does, its own two flags too.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_on(game, {"--help"}, [](const CommandLine&) { return 7; }), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    // The two spaces after each flag belong to the match: they are the gap before its description.
    for (const char* line : {"--help  ", "--version  ", "--data-dir DIR  "}) EXPECT_NE(help.find(line), help.npos);
    for (const char* stock : {"Print this help", "Display program version", "Usage:", "Options:", "OPTIONS"})
        EXPECT_EQ(help.find(stock), help.npos);
}

}  // namespace
}  // namespace pellvane::test
