/*
 * Covers the way from the splash through the title to a new or continued game, including the sheet
 * where truck, parts, stickers and difficulty are chosen. Saved games are prepared through the
 * world and the inventory, then a reboot makes the title judge them from disk alone. The probes
 * for town and map show where a start leads, while the inventory shows what the new game was
 * given. Waits are part of the checks, since several tests press again while something is still
 * moving.
 */
#include <fstream>

#include "core/unlockables.hpp"
#include "frontend/fixture.hpp"
#include "frontend/new_game.hpp"
#include "road/stage/background.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::test {
namespace {

using Ids = std::vector<std::string>;

class Title : public FrontendTest {
protected:
    // With a saved game the press brings up the question first, and the sheet follows only after
    // "alert-button-1".
    void open_sheet() {
        open(scene_id::title);
        press("newgame");
    }
    void start_game(const std::string& difficulty = "normal") { press(difficulty, 2500ms); }
    Truck& truck() { return *truck_of(*game->stage.current); }
    Bounds box(std::string_view name) { return find(name)->content_bounds(); }

    // The click signal is emitted directly on each visible background, so no monster has to be
    // aimed at. Other objects give a null cast and are skipped. The wait lets the logo finish
    // moving.
    void shoot_monsters(int count) {
        for (const Sighting& seen : pilot->visible()) {
            auto* background = dynamic_cast<Background*>(seen.object.get());
            for (int shot = 0; background && shot < count; ++shot) background->on_entity_click.emit();
        }
        wait(1100ms);
    }
};

TEST_F(Title, FollowsTheSplashWhateverIsPressed) {
    open(scene_id::splash);
    pilot->click({500, 300});
    // With the 100ms of the opening this reaches about 3.8 seconds, when the splash must still
    // stand; 300ms later the title has to be there. Neither the click nor the key may shorten it.
    escape(3700ms);
    EXPECT_EQ(scene(), scene_id::splash);
    EXPECT_EQ(times_heard("truckleave"), 1);
    wait(300ms);
    EXPECT_EQ(scene(), scene_id::title);
}

TEST_F(Title, ShootsTheScreenAtItsFirstShowingOnlyAndLeavesNothingBehind) {
    open(scene_id::town);
    // Taken before the title has ever opened, so that whatever the title leaves behind shows up in
    // the comparison at the end.
    const auto objects = engine().display.object_count();
    open(scene_id::title);
    wait(2100ms);
    EXPECT_EQ(count_shown("bullet-hole"), 10);
    EXPECT_FALSE(shows("continue"));

    open(scene_id::title);
    wait(2100ms);
    EXPECT_EQ(count_shown("bullet-hole"), 0);
    press("newgame");
    open(scene_id::town);
    EXPECT_EQ(engine().display.object_count(), objects + 1) << "only the title's empty view stays";
    EXPECT_FALSE(engine().physics.running());
}

TEST_F(Title, TenKillsParkTheLogoUntilTheSheetOpens) {
    open(scene_id::title);
    shoot_monsters(9);
    EXPECT_NEAR(box("logo").width(), 776, 0.01);
    shoot_monsters(1);
    EXPECT_NEAR(box("logo").width(), 200, 0.01);
    EXPECT_NEAR(box("logo").xMin, 10, 0.01);
    EXPECT_NEAR(box("logo").yMin, 10, 0.01);

    press("newgame");
    // Ten kills with the sheet open must not park the logo again: it keeps the full width of 776
    // that opening the sheet gave back.
    shoot_monsters(10);
    EXPECT_NEAR(box("logo").width(), 776, 0.01);
}

TEST_F(Title, NewGameOpensWhereTheSwitchesSay) {
    struct Case {
        Ids unticked;
        std::string difficulty;
        const char* first_scene;
    };
    for (const Case& one :
         {Case{{}, "easy", scene_id::intro_story}, Case{{"enable-tutorials"}, "normal", scene_id::intro_story},
          Case{{"enable-story"}, "normal", scene_id::town},
          Case{{"enable-story", "enable-tutorials"}, "hard", scene_id::worldmap}}) {
        // The switches are stored settings and the last case may have turned them off. Both have
        // to start on, because a press merely flips them.
        settings().ftue_on = settings().story_on = true;
        open_sheet();
        for (const std::string& name : one.unticked) press(name);
        start_game(one.difficulty);
        EXPECT_EQ(scene(), one.first_scene);
        EXPECT_EQ(core().inv.is_ftue_enabled(), std::ranges::count(one.unticked, "enable-tutorials") == 0);
        reboot();
        EXPECT_EQ(name_of(settings().difficulty), one.difficulty);
    }
}

TEST_F(Title, NewGameAsksFirstAndThenReplacesTheSavedOne) {
    new_game_setup(world());
    // The old game gets 500 more cash than a new one, so finding 20 at the end proves that its
    // inventory was replaced and not added to.
    core().inv.addItem("cash", 500);
    core().inv.write();
    save_a_game();
    Scope listener(engine());
    int new_games = 0;
    core().messages.add_message<msg::OnNewGame>(listener, [&] { ++new_games; });

    open_sheet();
    escape();
    EXPECT_EQ(scene(), scene_id::title);
    press("newgame");
    press("alert-button-2");
    EXPECT_TRUE(shows("continue"));
    press("newgame");
    press("alert-button-1");
    EXPECT_TRUE(world().exist_saved()) << "nothing is erased before a difficulty is chosen";
    start_game();

    EXPECT_EQ(new_games, 1);
    EXPECT_FALSE(world().exist_saved());
    EXPECT_TRUE(progress().game_timer.running());
    // The inventory in memory is dropped first, so the counts below come from what the start of
    // the game wrote to disk.
    core().inv.destroy();
    core().inv.read();
    for (const auto& [id, count] : {std::pair{"gas", 3}, {"health", 1000}, {"cash", 20}, {"scrap", 40}}) {
        EXPECT_EQ(core().inv.getItemCount(id), count) << id;
    }
    EXPECT_FALSE(core().inv.getItem<CurrentTruck>()->weapon);
    EXPECT_EQ(core().inv.getItem<CurrentTruck>()->parts, Ids{});
}

TEST_F(Title, ContinueTakesUpTheSavedGameAfterARestart) {
    new_game_setup(world(), {.id = "truck-rocket"});
    core().inv.ensure<Statistics>()->game_time = 60'000;
    core().inv.write();
    save_a_game();
    world().set_city(8);
    world().save_world();

    reboot();
    open_sheet();
    press("alert-button-1");
    // Another truck is looked at and the sheet is then cancelled. This must leave the saved game's
    // truck and city as they were.
    press("truck-right", 600ms);
    escape();
    EXPECT_EQ(world().location(), 8);
    EXPECT_EQ(truck().data.truck_id, "truck-rocket");
    // The back key follows at once, while the game is already leaving. It may neither stop the
    // departure nor open the options, and the map must show just once.
    pilot->click_name("continue");
    escape(2500ms);
    EXPECT_EQ(scene(), scene_id::worldmap);
    EXPECT_EQ(probe(scene_id::worldmap).shows, 1);
    EXPECT_EQ(world().gamestate, GameState::continue_game);
    // The clock goes on from the saved 60,000ms: 60,500 give or take 200 allows for 300 to 700ms
    // of play since continuing.
    EXPECT_NEAR(core().inv.getItem<Statistics>()->game_time, 60'500, 200);
}

TEST_F(Title, TheClockOfAGameContinuedBeforeItsFirstTownRunsOnFromTheNewGame) {
    new_game_setup(world());
    save_a_game();
    // These three seconds are on the clock when the inventory is written. A clock that began again
    // at the restart would stay below 3000, as only about 2.5 seconds pass after continuing.
    wait(3000ms);
    core().inv.write();

    reboot();
    open(scene_id::title);
    press("continue", 2500ms);
    EXPECT_EQ(scene(), scene_id::worldmap);
    EXPECT_GT(core().inv.getItem<Statistics>()->game_time, 3000);
}

TEST_F(Title, ASavedGameThatCannotGoOnIsToldOnceAndANewGameOffered) {
    struct Case {
        const char* file;
        std::optional<std::string> content;  ///< Nothing: the file is gone.
        const char* told;
    };
    const std::filesystem::path saves = sandbox.saves();
    for (const auto& [file, content, told] :
         {Case{file_save_inv, std::nullopt, "is missing or damaged"}, Case{file_save_inv, "{\"cut", "is damaged"},
          Case{file_save_world, std::nullopt, "is missing or damaged"}, Case{file_save_world, "\x01\x02", "is damaged"},
          // A world that reads but names no city of the map, and an inventory too large to be read at all.
          Case{file_save_world, R"({"curloc":9999,"zones":{},"cities":[]})", "is damaged"},
          Case{file_save_inv, std::string(Files::kLargestDocument + 1, ' '), "is damaged"}}) {
        SCOPED_TRACE(file);
        new_game_setup(world());
        save_a_game();
        // Both files are whole up to here; just the one under test is removed and, if the case has
        // content, written anew.
        std::filesystem::remove(saves / file);
        if (content) std::ofstream(saves / file) << *content;

        reboot();
        open(scene_id::title);
        wait(600ms);
        EXPECT_FALSE(shows("continue"));
        ASSERT_TRUE(pilot->find_text(told));
        EXPECT_TRUE(pilot->find_text((saves / file).string()));
        const std::filesystem::path copy = saves / SaveFiles::damaged_copy(file);
        // A copy can exist only where there was a file to keep: a missing one is reported without
        // it.
        EXPECT_EQ(std::filesystem::exists(copy), content.has_value());
        if (content) {
            EXPECT_TRUE(pilot->find_text("kept beside it as " + copy.filename().string()));
        }
        EXPECT_FALSE(std::filesystem::exists(saves / file_save_world)) << "the lost game is ended";
        EXPECT_FALSE(std::filesystem::exists(saves / file_save_inv));
        press("alert-button-1");
        EXPECT_TRUE(shows("normal")) << "the new game's sheet is open";

        // Two further starts show that the loss is told once: the lost game was ended, so nothing
        // is left to complain about or to continue.
        for (int start = 0; start < 2; ++start) {
            reboot();
            open(scene_id::title);
            wait(600ms);
            EXPECT_FALSE(shows("alert"));
            EXPECT_FALSE(shows("continue"));
        }
        // TearDown accepts no logged errors, so the lines of this case are dropped. The copy goes
        // too, or a later case on the same file could find it.
        sandbox.lines.clear();
        std::filesystem::remove(copy);
    }
    // After all the damaged saves a whole one still has to be offered without a question.
    new_game_setup(world());
    save_a_game();
    reboot();
    open(scene_id::title);
    wait(600ms);
    EXPECT_TRUE(shows("continue"));
    EXPECT_FALSE(shows("alert"));
}

TEST_F(Title, AGameThatNeverSavedItsWorldIsPassedOverInSilence) {
    // A new game left before the map shows, and one of an older version whose world is gone: neither inventory says
    // that the game has saved a world, so neither can be told from the other.
    const std::filesystem::path saves = sandbox.saves();
    for (const bool older_version : {false, true}) {
        SCOPED_TRACE(older_version);
        new_game_setup(world());
        if (older_version) {
            save_a_game();
            core().inv.removeItem<WorldSaved>();
            core().inv.write();
            std::filesystem::remove(saves / file_save_world);
        }
        reboot();
        open(scene_id::title);
        wait(600ms);
        EXPECT_FALSE(shows("alert"));
        EXPECT_FALSE(shows("continue"));
        EXPECT_TRUE(std::filesystem::exists(saves / file_save_inv)) << "nothing is ended";
    }
}

TEST_F(Title, TheArrowsGoRoundTheTrucksOneChangeAtATime) {
    open_sheet();
    Ids seen;
    // Each arrow is pressed twice, 50ms apart, and the second press must be lost while the trucks
    // change. From the family truck, left gives chrome, then three times right gives family, midas
    // and rocket; a counted second press would skip a truck.
    for (const char* arrow : {"truck-left", "truck-right", "truck-right", "truck-right"}) {
        press(arrow, 50ms);
        press(arrow, 500ms);
        seen.push_back(truck().data.truck_id);
        EXPECT_EQ(truck().x, 5);
    }
    EXPECT_EQ(seen, (Ids{"truck-chrome", "truck-family", "truck-midas", "truck-rocket"}));
    EXPECT_TRUE(core().player_data.new_truck_tutorial);
}

TEST_F(Title, TheChosenTruckStartsWithWhatTheTraysFitted) {
    reboot(DeviceProfile::android);
    open_sheet();
    // The steel tires are pressed twice, so they are ticked and unticked again and must be absent
    // from the parts of the new truck.
    for (const char* part : {"rocketlauncher", "wammerflammer", "monsterscoop", "steeltires", "steeltires"}) {
        press("unlock-" + std::string(part), 50ms);
    }
    EXPECT_FALSE(dynamic_cast<Checkbox&>(*find("unlock-wammerflammer")).get_state()) << "the scoop took its place";
    press("truck-right", 100ms);
    start_game();

    const auto record = core().inv.getItem<CurrentTruck>();
    EXPECT_EQ(record->type, "truck-midas");
    EXPECT_EQ(record->weapon, "m16");
    EXPECT_EQ(record->parts, (Ids{"rocketlauncher", "monsterscoop"}));
    EXPECT_EQ(record->upgrade_tutorial, (std::map<UpgradeTip, bool>{{UpgradeTip::rocketlauncher, false}}));
    EXPECT_EQ(core().inv.getItemCount("rockets"), 10);
    EXPECT_EQ(core().inv.getItemCount("health"), get_truck_data("truck-midas")->health);
    EXPECT_EQ(told("event NewGame StartTruck=" + game->kit.strings.getString("#truck-midas")), 1);
}

TEST_F(Title, StickersOutlastACancelledSheetAndARestart) {
    open_sheet();
    // The golden skull is chosen and taken off again, which leaves the panda as the only sticker.
    // "back" then cancels the sheet, and the sticker has to stay all the same.
    for (const char* name : {"unlock-skull-gold", "unlock-pinata-panda", "unlock-skull-gold", "back"}) press(name);
    EXPECT_EQ(truck().decals.sticker_count(), 1);
    open(scene_id::town);

    reboot();
    open_sheet();
    EXPECT_EQ(core().player_data.custom_decals.ids, Ids{unlockable_data().find("pinata-panda")->decal_path()});
    EXPECT_TRUE(dynamic_cast<Checkbox&>(*find("unlock-pinata-panda")).get_state());
}

TEST_F(Title, EveryUnlockFitsOnTheScreenAndNoneLeavesOnlyTheButtons) {
    for (const DeviceProfile device : {DeviceProfile::desktop, DeviceProfile::tablet}) {
        reboot(device);
        // Indexing alone creates the entry, and its presence is what unlocks the item. With
        // everything unlocked the trays are at their largest, so the logo has to give way.
        for (const std::string& id : unlockable_data().order) core().player_data.unlocks[id];
        open_sheet();
        EXPECT_GE(box("trays").yMin, 0);
        EXPECT_LE(box("trays").xMax, core().env.W);
        EXPECT_LT(box("logo").width(), 776);
    }
    // With no unlocks there is nothing to choose, so the game has to start with the initial truck.
    core().player_data.unlocks.clear();
    open_sheet();
    for (const char* name : {"trays", "truck-left", "newgame-help"}) EXPECT_FALSE(shows(name)) << name;
    start_game();
    EXPECT_EQ(core().inv.getItem<CurrentTruck>()->type, initial_truck);
}

TEST_F(Title, PhonesGetTheirServiceButtonsAndNoLeftOverBackKey) {
    reboot(DeviceProfile::android);
    // A handler is put in place beforehand, so that finding none afterwards shows that the title
    // removed it.
    core().back_key.register_hwback_function();
    open(scene_id::title);
    EXPECT_FALSE(core().back_key.get_hwback_function());
    for (const char* name : {"highscores", "achievement", "cog"}) press(name);
    EXPECT_EQ(scene(), scene_id::options) << "the menu works again after each service screen";

    reboot(DeviceProfile::ios);
    open(scene_id::title);
    EXPECT_TRUE(shows("highscores"));
    EXPECT_FALSE(shows("achievement"));
}

}  // namespace
}  // namespace pellvane::test
