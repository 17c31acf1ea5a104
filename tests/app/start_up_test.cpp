#include <gtest/gtest.h>

#include "app/game.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

GameOptions on_empty_screen(Sandbox& sandbox, DeviceProfile device = DeviceProfile::desktop) {
    return {.engine = sandbox.options(device), .open_first_scene = false};
}

TEST(StartUp, AFirstStartLeavesScrambledSavesThatASecondReads) {
    Sandbox sandbox;
    {
        Game first(on_empty_screen(sandbox));
        for (const char* name : {file_save_settings, file_player_data}) {
            const std::string content = first.engine.files.read(Folder::documents, name).value();
            EXPECT_EQ(content.find("meta"), std::string::npos) << name;
        }
        EXPECT_TRUE(first.engine.platform.fullscreen());
        first.core.settings.windowed = true;
        first.core.profile.settings_write();
        first.core.player_data.highscore = {.score = 7};
        first.core.profile.player_data_flush();
        first.core.player_data.highscore->score = 8;
    }
    Game second(on_empty_screen(sandbox));
    EXPECT_FALSE(second.engine.platform.fullscreen());
    EXPECT_EQ(second.core.player_data.highscore->score, 7);
    EXPECT_EQ(sandbox.logged("JSON Error"), 0);
}

TEST(StartUp, TheCrosshairFollowsTheMouseAboveTheFadeAndBelowTheBars) {
    Sandbox sandbox;
    Game game(on_empty_screen(sandbox));
    game.core.scenes.change_scene(scene_id::title);
    game.engine.input.feed_mouse_move({30, 40});
    game.engine.step();
    const auto& layers = game.engine.display.root().children();
    EXPECT_EQ(game.core.cursor_obj->position(), Point(30, 40));
    EXPECT_EQ(layers[layers.size() - 5], game.core.cursor_obj);
    EXPECT_EQ(layers.back()->name, "Letterbox");
}

TEST(StartUp, APhoneHasNoCrosshairAndTapsToFire) {
    Sandbox sandbox;
    Game game(on_empty_screen(sandbox, DeviceProfile::android));
    EXPECT_FALSE(game.core.cursor_obj);
    EXPECT_FALSE(game.core.settings.full_auto);
}

}  // namespace
}  // namespace pellvane::test
