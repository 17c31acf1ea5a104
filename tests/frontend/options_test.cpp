/*
 * Drives the options screen through simulated clicks, drags and back keys, over the title, the
 * town or the map. Most tests open a parent scene, lay the options over it, press named buttons
 * and then look at the settings, the channel volumes, the visible objects or the probe scenes
 * beneath. Anything that has to outlive the session is checked after a reboot, so the values must
 * come from the save files and not from memory.
 */
#include "frontend/fixture.hpp"
#include "frontend/new_game.hpp"

namespace pellvane::test {
namespace {

class Options : public FrontendTest {
protected:
    // The parent has to be on top first, because the options are laid over whatever scene is
    // showing. The wait lets them come to rest, since input during the movement is not answered.
    void open_over(const char* parent) {
        open(parent);
        core().scenes.overlay_options();
        wait(400ms);
    }
    double music_volume() { return engine().audio.volume(find_song("title")->channel); }
    // A value from 0 to 1 becomes a point 52 units or less from the slider's middle: 0.5 is
    // clicked at x = 0, and 0.9 at (1.8 - 1) * 52 = 41.6.
    void touch_slider(const std::string& name, double value) {
        pilot->click(find(name)->local_to_content({(2 * value - 1) * 52, 0}));
    }
};

TEST_F(Options, ChangesApplyAtOnceAndAreWrittenOnClosing) {
    // The title's engine idles at its own share of the effects volume, which setting the slider keeps.
    constexpr double title_engine_share = 0.35;
    const auto engine_volume = [this] { return engine().audio.volume(channels::kEngineLoop); };
    open(scene_id::title);
    EXPECT_DOUBLE_EQ(engine_volume(), settings().volume_sfx * title_engine_share);
    escape();
    EXPECT_DOUBLE_EQ(engine_volume(), settings().volume_sfx * title_engine_share);
    EXPECT_FALSE(shows("menu-button"));
    touch_slider("music-volume", 0.9);
    EXPECT_NEAR(music_volume(), 0.9, 0.01);
    press("music-mute");
    // The slider is moved while the music is muted: the channel has to stay at 0, and the new 0.2
    // comes out only once the mute is lifted.
    touch_slider("music-volume", 0.2);
    EXPECT_EQ(music_volume(), 0);
    press("music-mute");
    EXPECT_NEAR(music_volume(), 0.2, 0.01);
    touch_slider("sound-volume", 0.1);
    EXPECT_NEAR(engine_volume(), 0.1 * title_engine_share, 0.005);
    for (const char* name : {"sound-mute", "windowed", "less-gruesome", "full-auto"}) press(name);
    EXPECT_FALSE(engine().platform.fullscreen());
    EXPECT_EQ(engine_volume(), 0);
    press("back");
    EXPECT_EQ(scene(), scene_id::title);

    // The sliders and the mute are kept apart, so the effects volume returns as 0.1 although it
    // was muted when the options closed.
    reboot();
    EXPECT_NEAR(settings().volume_music, 0.2, 0.01);
    EXPECT_NEAR(settings().volume_sfx, 0.1, 0.01);
    EXPECT_TRUE(settings().volume_sfx_mute && settings().less_gruesome && !settings().full_auto);
    EXPECT_FALSE(engine().platform.fullscreen());
}

TEST_F(Options, TheSoundSliderAnswersByWhereItIsLetGo) {
    open_over(scene_id::town);
    const Point slider = pilot->locate_name("sound-volume");
    // The first drag ends 30 to the side, the second 250 further down. The counts at the end cover
    // all four gestures together, so just one of them may fire the shot.
    pilot->drag(slider, slider + Point{30, 0});
    pilot->drag(slider, slider + Point{0, 250});
    pilot->click({100, 300});
    touch_slider("music-volume", 1);
    EXPECT_EQ(times_heard("shoot"), 1);
    EXPECT_EQ(times_heard("book-close-button"), 1);
}

TEST_F(Options, TheBackKeyClosesOneLayerAtATimeAndNothingThatIsMoving) {
    open(scene_id::title);
    // The second key comes 50ms after the first, while the options are still opening. If it
    // counted, they would close again and the buttons below would not be found.
    escape(50ms);
    escape();
    for (const auto& [button, layer] :
         {std::pair{"controls-button", "controls"}, {"language-button", "languages"}, {"exit", "alert-button-1"}}) {
        press(button);
        EXPECT_TRUE(shows(layer)) << layer;
        escape(600ms);
        EXPECT_FALSE(shows(layer)) << layer;
        EXPECT_EQ(scene(), scene_id::options);
    }
    // The same pair on the way out: a second key that counted would open the options again from
    // the title.
    escape(50ms);
    escape();
    EXPECT_EQ(scene(), scene_id::title);
    escape();
    EXPECT_EQ(scene(), scene_id::options);
}

TEST_F(Options, LeavesOnceForTheTitleOrTheCredits) {
    open_over(scene_id::worldmap);
    EXPECT_TRUE(probe(scene_id::worldmap).paused);
    // With no wait in between, the second button is pressed while the first is already leaving.
    // The credits must win, and they carry the map as the scene to return to.
    press("credits", 0ms);
    press("menu-button");
    EXPECT_EQ(scene(), scene_id::action_scene);
    EXPECT_EQ(probe(scene_id::action_scene).params.get<TripParams>().credits, scene_id::worldmap);
    EXPECT_FALSE(probe(scene_id::worldmap).paused);

    open_over(scene_id::town);
    press("less-gruesome");
    press("menu-button");
    EXPECT_EQ(scene(), scene_id::title);
    reboot();
    EXPECT_TRUE(settings().less_gruesome);
}

TEST_F(Options, QuittingKeepsWhatTheTownChanged) {
    new_game_setup(world());
    open_over(scene_id::town);
    // The five are added in memory only. A new game holds 20, so reading 25 after the restart
    // shows that quitting wrote the inventory.
    core().inv.addItem("cash", 5);
    core().player_data.new_truck_tutorial = true;
    press("exit");
    press("alert-button-1");
    EXPECT_TRUE(engine().exit_requested());

    reboot();
    core().inv.read();
    EXPECT_EQ(core().inv.getItemCount("cash"), 25);
    EXPECT_TRUE(core().player_data.new_truck_tutorial);
}

TEST_F(Options, TheQuitQuestionStandsOnTheBareShutterAndNoBringsTheOptionsBackAsTheyWere) {
    open_over(scene_id::town);
    press("exit");
    for (const char* name : {"less-gruesome", "music-volume", "language-button", "menu-button"}) {
        EXPECT_FALSE(shows(name)) << name;
    }
    EXPECT_TRUE(shows("alert-button-2"));
    press("alert-button-2", 800ms);
    for (const char* name : {"less-gruesome", "music-volume", "language-button", "menu-button"}) {
        EXPECT_TRUE(shows(name)) << name;
    }
    // Being visible is not enough: the press shows that the options also answer again after the
    // question.
    press("less-gruesome");
    EXPECT_TRUE(settings().less_gruesome);
    EXPECT_EQ(scene(), scene_id::options);
}

TEST_F(Options, ClosingTheWindowSavesTheInventoryOnlyInTownOrOnTheMapOfARunningGame) {
    for (const auto& [parent, cash] :
         {std::pair<const char*, int>{scene_id::worldmap, 25}, {scene_id::town, 25}, {scene_id::action_scene, 20}}) {
        new_game_setup(world());
        open(parent);
        core().inv.addItem("cash", 5);
        engine().exiting.emit();
        // Reading again replaces the count in memory with the saved one: 20 + 5 = 25 where closing
        // the window wrote it, 20 where it did not.
        core().inv.read();
        EXPECT_EQ(core().inv.getItemCount("cash"), cash) << parent;
    }
    open(scene_id::town);
    world().gameover();
    engine().exiting.emit();
    EXPECT_FALSE(std::filesystem::exists(sandbox.saves() / file_save_inv));
}

TEST_F(Options, ALanguageShowsAtOnceEarnsItsFlagAndIsKept) {
    open_over(scene_id::title);
    press("language-button");
    press("en");
    EXPECT_EQ(times_heard("click"), 1);
    press("it");
    EXPECT_TRUE(core().player_data.owns("flag-italy"));
    escape();
    // The strings are looked up after the change, so they are the Italian ones, and they have to
    // be found on the options and on the title beneath.
    for (const char* id : {"#language-button", "#full-auto", "#newgame"}) {
        EXPECT_TRUE(pilot->find_text(game->kit.strings.getString(id))) << id;
    }
    EXPECT_FALSE(shows("menu-button"));
    escape();
    reboot();
    EXPECT_EQ(game->kit.strings.getLanguage(), "it");
}

TEST_F(Options, PhonesHaveNoWindowAndNoQuitAndNothingOffTheScreen) {
    reboot(DeviceProfile::ios);
    open_over(scene_id::town);
    EXPECT_FALSE(shows("windowed") || shows("exit"));
    press("language-button");
    for (const char* name : {"nb", "menu-button", "sound-volume", "full-auto", "credits"}) {
        const Bounds box = find(name)->content_bounds();
        EXPECT_TRUE(box.xMin >= 0 && box.xMax <= core().env.W && box.yMax <= core().env.H) << name;
    }
}

TEST_F(Options, ANarrowPhoneKeepsItsTickBoxesAsFarFromTheEdgeAsItsSliders) {
    reboot(DeviceProfile::tablet);
    open_over(scene_id::title);
    const double left_margin = find("less-gruesome")->content_bounds().xMin;
    // The gap left of the tick box is compared with the gap right of the slider: a box starting at
    // 40 needs a slider ending at W - 40, give or take 5.
    EXPECT_NEAR(left_margin, core().env.W - find("music-volume")->content_bounds().xMax, 5);
}

}  // namespace
}  // namespace pellvane::test
