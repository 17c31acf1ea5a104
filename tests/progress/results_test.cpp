/*
 * Plays the end of a game: the clock, the high score, the pictures made of the result, and the
 * buttons that save or share them. The pictures build on the capture that capture_result takes, so
 * it has to come first. What reaches the platform is checked through told, which counts the
 * recorded calls that match a text.
 */
#include "progress/result_buttons.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {
namespace {

class Results : public BootedGame {
protected:
    // Gives a builder that makes a card 568 wide, and half as high when asked for the half size.
    // The height is captured by value, since the builder outlives this call.
    static CardBuilder card_of_height(double height) {
        return [height](Group& parent, CardSize size) {
            const auto card = parent.add_group();
            card->add_rect({568, size == CardSize::half ? height / 2 : height});
            return card;
        };
    }

    // Captures the result before adding the buttons, whose pictures need it. The leaving option
    // reads the member anew at each call, so a test can change it while the buttons are up.
    Ref<ResultButtons> end_game() {
        progress().sharing.capture_result();
        const ResultButtonOptions options{.card = card_of_height(200),
                                          .share_message = [] { return "I died"; },
                                          .leaving = [this] { return leaving; }};
        return engine().display.root().add<ResultButtons>(progress(), options);
    }

    Size size_of(const char* file) { return engine().assets.temporary_picture(file).size; }

    bool leaving = false;
};

TEST_F(Results, TheGameClockCountsOnlyWhileItRuns) {
    const auto statistics = core().inv.ensure<Statistics>();
    Stopwatch& clock = progress().game_timer;
    clock.start();
    clock.start();
    engine().advance(1000ms);
    clock.pause();
    engine().advance(500ms);
    clock.resume();
    engine().advance(250ms);
    engine().set_suspended(true);
    engine().advance(5000ms);
    engine().set_suspended(false);
    engine().advance(250ms);
    clock.stop();
    engine().advance(500ms);
    // Counted are 1000 ms up to the pause, 250 ms after resuming and 250 ms after the suspension.
    // The second start neither doubles nor restarts the count, and the 500, 5000 and 500 ms
    // between and after are left out.
    EXPECT_NEAR(statistics->game_time, 1500, 1);
}

TEST_F(Results, TheRecordIsCheeredOnceInEachGameAfterTheFirst) {
    HighScores& scores = progress().high_score;
    // Tells whether the check added anything to the display tree. The five seconds let a banner
    // play on before the next check.
    const auto cheered = [&](int score) {
        const std::size_t before = engine().display.root().descendant_count();
        scores.check_for_high_score(score);
        const bool banner = engine().display.root().descendant_count() > before;
        engine().advance(5s);
        return banner;
    };
    EXPECT_FALSE(cheered(100));
    scores.validate_highscore();
    EXPECT_FALSE(core().player_data.highscore);
    scores.submit_local_score(500);
    EXPECT_FALSE(cheered(500));
    EXPECT_TRUE(cheered(501));
    EXPECT_FALSE(cheered(800));
    scores.submit_local_score(400);
    scores.validate_highscore();
    // 501 still beats the record of 500, so neither the lower 400 nor the mere check of 800
    // replaced it. Submitting and validating have made the cheer available again.
    EXPECT_TRUE(cheered(501));
}

TEST_F(Results, APictureIsAsWideAsTheCaptureAndFitsATexture) {
    Sharing& sharing = progress().sharing;
    EXPECT_FALSE(sharing.create_reduced_screenshot(card_of_height(200)));
    EXPECT_EQ(sandbox.logged("Unable to load the death screenshot"), 1);

    sharing.capture_result();
    EXPECT_TRUE(core().cursor_obj->isVisible);
    ASSERT_TRUE(sharing.create_reduced_screenshot(card_of_height(200)));
    const Size capture = size_of(kResultCapture);
    // The card adds its 200 to the height less 45, so a capture 320 high would give a picture 475
    // high. The width stays that of the capture.
    EXPECT_EQ(size_of(kReducedScreenshot), Size(capture.width, capture.height + 200 - 45));
    // A card of 5000 would make the picture too high, so its height stops at the largest texture
    // the device takes.
    ASSERT_TRUE(sharing.create_full_sharable_screenshot(card_of_height(5000)));
    EXPECT_EQ(size_of(kFullScreenshot).height, engine().platform.device().max_texture_size);
}

TEST_F(Results, TheSaveButtonAsksAndSavesOnce) {
    end_game();
    EXPECT_FALSE(find("share"));
    leaving = true;
    click_on("save-image");
    EXPECT_FALSE(find("alert-button-1"));
    leaving = false;
    click_on("save-image");
    engine().advance(1s);
    click_on("alert-button-1");
    EXPECT_EQ(told("photo full_screenshot.jpg"), 1);
    EXPECT_FALSE(find("save-image")->isVisible);
    EXPECT_EQ(engine().log.error_count(), 0);
}

TEST_F(Results, AnAlertThatOutlastsItsScreenSavesNothing) {
    auto buttons = end_game();
    click_on("save-image");
    // The alert stays clickable after its buttons are gone, so its answer must cope with their
    // absence.
    buttons.discard();
    engine().advance(1s);
    click_on("alert-button-1");
    EXPECT_EQ(told("photo"), 0);
}

TEST_F(Results, OnlyAPhoneSharesAndReportsIt) {
    progress().sharing.display_tweet_panel("I died");
    EXPECT_EQ(told("alert"), 1);

    restart(DeviceProfile::ios);
    end_game();
    click_on("share");
    EXPECT_TRUE(find("share-blocker"));
    engine().advance(600ms);
    EXPECT_EQ(told("share I died [reduced_screenshot.jpg]"), 1);
    EXPECT_EQ(told("event Tweeted"), 1);
    EXPECT_FALSE(find("share-blocker"));
}

}  // namespace
}  // namespace pellvane::test
