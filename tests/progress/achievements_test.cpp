/*
 * Follows progress from a kill or a deed to the saved record, the decal it grants and what the
 * game service is told. The tests run in a booted game that restart() starts anew, either to read
 * back the saves or to switch the device profile and with it the service. The told() helper counts
 * matching reports, and time passes only through advance(), which lets the service's answers
 * arrive.
 */
#include "core/unlockables.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {
namespace {

using enum Achievement;

class Achieving : public BootedGame {
protected:
    Achievements& achievements() { return progress().game_connect; }
    // Game services are null on the desktop profile, so call this only after starting a mobile
    // one.
    GameServices& service() { return *engine().platform.game_services(); }
    void sign_in_on(DeviceProfile device) {
        restart(device);
        // Sign-in is answered on a later step, so the game needs a moment to hear of it.
        engine().advance(100ms);
    }
};

TEST_F(Achieving, EveryRowIsInPlaceWithIdsOfItsOwnAndAKnownDecal) {
    std::set<std::string_view> ids;
    for (const AchievementRow& row : achievement_table()) {
        EXPECT_EQ(&row_of(row.achievement), &row) << row.readable_id;
        // Both kinds of id share one set, so none may recur even across the two services.
        EXPECT_TRUE(ids.insert(row.readable_id).second && ids.insert(row.play_id).second) << row.readable_id;
        EXPECT_TRUE(row.decal.empty() || unlockable_data().find(row.decal)) << row.decal;
    }
}

TEST_F(Achieving, FiftyKillsCompleteAndGrantADecalWithoutAService) {
    const Achievement catfish = achievements().get_entity_achievement("entity_catfish").value();
    EXPECT_FALSE(achievements().get_entity_achievement("entity_cow") || achievements().get_truck_achievement(""));
    const int writes = core().saves.writes();
    // 29 of 50 kills make 58 percent, which alone writes no save.
    achievements().add_progress(catfish, 29);
    EXPECT_EQ(achievements().progress_of(catfish).percent, 58);
    EXPECT_EQ(core().saves.writes(), writes);

    achievements().add_progress(catfish, 21);
    EXPECT_TRUE(find("decal-show"));
    // Outlasts the decal's notice, so that one seen after the next kill would be a new one.
    engine().advance(3100ms);
    achievements().add_progress(catfish);
    EXPECT_FALSE(find("decal-show"));

    restart();
    const AchievementRecord& record = achievements().progress_of(catfish);
    EXPECT_TRUE(record.count == 50 && record.percent == 100 && record.complete);
    EXPECT_TRUE(core().player_data.owns("mutants-catfish"));
}

TEST_F(Achieving, GameCenterHearsOfCompletionsOnceAndOfScores) {
    sign_in_on(DeviceProfile::ios);
    // One kill of fifty is 2 percent, and Game Center is told only of completions.
    achievements().add_progress(kill_frogle);
    achievements().set_progress(achievements().get_truck_achievement("truck-chrome").value(), 250);
    achievements().set_progress(got_quinnet, 100);
    achievements().report_score(1234);
    EXPECT_EQ(told("achievement"), 1);
    EXPECT_EQ(told("achievement got_quinnet 100"), 1);
    EXPECT_EQ(told("score pvln_highscore 1234"), 1);
}

TEST_F(Achieving, MergingKeepsTheFurtherOfDeviceAndService) {
    for (const auto& [device, kind] : {std::pair{DeviceProfile::ios, GameService::game_center},
                                       std::pair{DeviceProfile::android, GameService::google_play}}) {
        // Clears the last round's progress before the restart reads it.
        core().saves.erase(file_player_data);
        restart(device);
        achievements().add_progress(kill_frogle, 10);
        achievements().set_progress(got_civil, 100);
        // 4 percent is 2 kills, so the device's 10 stay; the 58 percent below become 29.
        service().report_achievement({achievement_map(kill_frogle, kind), 4});
        service().report_achievement({achievement_map(kill_cretin, kind), 58});
        service().report_achievement({achievement_map(kill_modcats, kind), 100});
        engine().advance(100ms);

        EXPECT_EQ(achievements().progress_of(kill_frogle).count, 10);
        EXPECT_EQ(achievements().progress_of(kill_cretin).count, 29);
        EXPECT_TRUE(core().player_data.owns("mutants-modcat"));
        EXPECT_FALSE(find("decal-show"));
        EXPECT_EQ(told("achievement " + achievement_map(got_civil, kind) + " 100"), 1);
        // The comparison is 1 or 0: only Google Play hears of the partial 10 of 50.
        EXPECT_EQ(told("achievement " + achievement_map(kill_frogle, kind) + " 20"), kind == GameService::google_play);
        EXPECT_EQ(told("reveal PVLN-K06"), kind == GameService::google_play);
    }
}

TEST_F(Achieving, TheServicesScreensAlwaysCallBack) {
    int done = 0;
    const auto open = [&] { achievements().show_center(engine().display.root(), [&] { ++done; }); };
    open();
    EXPECT_EQ(done, 1);

    sign_in_on(DeviceProfile::ios);
    open();
    // The callback is due between 900 and 1100 ms after opening.
    engine().advance(900ms);
    EXPECT_EQ(done, 1);
    engine().advance(200ms);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(told("show achievements"), 1);

    sign_in_on(DeviceProfile::android);
    service().sign_out();
    open();
    EXPECT_EQ(done, 3);
    // Once at the start and once on opening; the callback comes although no screen is shown.
    EXPECT_EQ(told("sign in"), 2);
    EXPECT_EQ(told("show achievements"), 0);
}

}  // namespace
}  // namespace pellvane::test
