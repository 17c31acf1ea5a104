/*
 * Plays the intro story both at its own pace and hurried by touches, and checks which lines, bombs
 * and sounds appear before the town takes over. The layout tests let a page finish, touch once to
 * go on and wait again, then compare the bounds or font sizes of what is visible. Lines are found
 * by their text in the current language, so the language has to be set before the story opens.
 */
#include "frontend/fixture.hpp"

namespace pellvane::test {
namespace {

class Story : public FrontendTest {
protected:
    // No time passes between the touches beyond what a click itself takes, so they reach steps
    // that are still playing.
    void touch(int times = 1) {
        for (int count = 0; count < times; ++count) pilot->click({400, 300});
    }
    std::optional<Sighting> line(const std::string& number) {
        return pilot->find_text(game->kit.strings.getString("#intro_line_" + number));
    }
};

TEST_F(Story, WaitsForSixTouchesHoweverLongTheyTake) {
    open(scene_id::intro_story);
    for (const auto& [shown, to_come] :
         {std::pair{"1b", "1c"}, {"1c", "2a"}, {"2b", "3"}, {"3", "5"}, {"5", "1a"}, {"5", "1a"}}) {
        wait(20s);
        ASSERT_EQ(scene(), scene_id::intro_story);
        EXPECT_TRUE(line(shown)) << shown;
        EXPECT_FALSE(line(to_come)) << to_come;
        press("story-next");
    }
    EXPECT_EQ(scene(), scene_id::town);
    EXPECT_TRUE(probe(scene_id::town).params.get<TownParams>().inFTUE);
    EXPECT_EQ(times_heard("story-nuke"), 7);
    EXPECT_EQ(times_heard("doorslam"), 1);
    EXPECT_EQ(game->kit.music.current_song(), "storyloop");
}

TEST_F(Story, ATouchCompletesTheStepAndStartsTheNextAtEveryTelling) {
    for (int telling = 1; telling <= 2; ++telling) {
        // The sounds are counted afresh at each telling, while the town's count of shows runs on
        // and so equals the number of the telling.
        heard.clear();
        open(scene_id::intro_story);
        touch(5);
        EXPECT_EQ(count_shown("bomb"), 1);
        // The sixth touch completes the running step: the one bomb becomes seven at once, with a
        // single blast instead of the seven heard at the story's own pace.
        touch();
        EXPECT_EQ(count_shown("bomb"), 7);
        wait(400ms);
        EXPECT_EQ(times_heard("story-nuke"), 1);

        touch(10);
        EXPECT_EQ(times_heard("doorslam"), 1);
        EXPECT_FALSE(engine().audio.active(channels::kEngineLoop));
        touch(3);
        wait(2s);
        EXPECT_EQ(times_heard("doorslam"), 1);
        EXPECT_EQ(probe(scene_id::town).shows, telling);
        EXPECT_FALSE(shows("bullet-hole"));
    }
}

TEST_F(Story, TheOpeningLinesAreWholeAndApartOnEveryDevice) {
    for (const DeviceProfile device : {DeviceProfile::desktop, DeviceProfile::ios, DeviceProfile::tablet}) {
        reboot(device);
        open(scene_id::intro_story);
        wait(5s);
        const Bounds first = line("1a")->object->content_bounds();
        EXPECT_GE(first.yMin, 0);
        EXPECT_NEAR(first.yMax, line("1b")->object->content_bounds().yMin, 3);
    }
}

TEST_F(Story, TheBearKeepsClearOfTheProgressButtonOnEveryDevice) {
    for (const DeviceProfile device : {DeviceProfile::desktop, DeviceProfile::ios, DeviceProfile::tablet}) {
        reboot(device);
        open(scene_id::intro_story);
        wait(20s);
        touch();
        wait(10s);
        EXPECT_LT(find("bear")->content_bounds().xMax, find("story-next")->content_bounds().xMin);
    }
}

TEST_F(Story, TheOpeningLinesEndAboveTheBombsTheyPassOverOnAWidePhone) {
    for (const Size screen : {Size{1136, 640}, Size{1560, 720}}) {
        reboot(DeviceProfile::android, screen);
        open(scene_id::intro_story);
        wait(20s);
        touch();
        wait(10s);
        const Bounds lines = line("1b")->object->content_bounds();
        for (const Sighting& seen : pilot->visible()) {
            const Bounds bomb = seen.object->content_bounds();
            // Only bombs that share some width with the line can collide with it; those wholly to
            // its left or right may stand at any height.
            if (seen.object->name != "bomb" || bomb.xMax < lines.xMin || bomb.xMin > lines.xMax) continue;
            EXPECT_LE(lines.yMax, bomb.yMin) << screen.width;
        }
    }
}

TEST_F(Story, TheLinesOfAPageShareOneSizeInEveryLanguage) {
    const auto size_of = [this](const std::string& number) {
        return dynamic_cast<const Text&>(*line(number)->object).font_size();
    };
    for (const std::string_view language : language_ids) {
        game->kit.strings.setLanguage(language);
        open(scene_id::intro_story);
        wait(20s);
        touch();
        wait(10s);
        EXPECT_EQ(size_of("1a"), size_of("1b")) << language;
        EXPECT_EQ(size_of("1b"), size_of("1c")) << language;
        open(scene_id::town);
    }
}

}  // namespace
}  // namespace pellvane::test
