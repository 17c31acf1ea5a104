/*
 * Follows a run to its bad endings: a tank that runs dry, with waves of creatures and an offer of
 * fuel, and a death, with its statistics. The stranded tests start with no gas, wait for the offer
 * and then accept it, decline it or die. The other tests either wreck the truck and walk through
 * the screens that follow, or build the statistics views and sentences directly from records. An
 * error logged without being expected fails a test, so those that provoke errors must state how
 * many.
 */
#include "core/ramps.hpp"
#include "core/saves/json.hpp"
#include "road/run/fixture.hpp"
#include "road/run/stats/stats_panel.hpp"
#include "road/run/stats/stats_summary.hpp"

namespace pellvane::test {
namespace {

class Stranded : public OnATrip {
protected:
    // Sets the goods before the trip starts, with no gas, so the truck is stranded at once. It
    // cannot be hurt until the offer has been open for a second; otherwise the waves might end the
    // run first. On return the alert is still open and the truck is vulnerable again.
    void wait_for_offer(int cash, int scrap, Zone zone = Zone::F) {
        inv().setItemCount("gas", 0);
        inv().setItemCount("cash", cash);
        inv().setItemCount("scrap", scrap);
        set_out({.zone = zone});
        truck().invulnerable = true;
        wait_until([&] {
            for (const Ref<Entity>& entity : stage().entities.all()) {
                // Mirrored and left of the screen means coming from behind. The pointers are just
                // kept to show that there were some and are not followed later, as the entities
                // may be gone.
                if (entity->xScale < 0 && entity->x < 0) from_behind.insert(entity.get());
            }
            return static_cast<bool>(find("alert"));
        });
        wait(1s);
        truck().invulnerable = false;
    }

    std::set<const Entity*> from_behind;
};

TEST_F(Stranded, ScrapBuysAFullTankAfterTheWaves) {
    wait_for_offer(44, 100);
    EXPECT_GE(stage().entities.action_stats.spawned, 18);
    EXPECT_FALSE(from_behind.empty());
    EXPECT_EQ(stage().current_speed(), 0);
    click_on("alert-button-1");
    EXPECT_NEAR(wait_for_state(StateId::normal).count(), 2200, 50);
    EXPECT_NEAR(gas(), 3, 0.01);
    EXPECT_EQ(inv().getItemCount("scrap"), 0);
    EXPECT_EQ(inv().getItemCount("cash"), 44);
    EXPECT_GT(stage().current_speed(), 0);
}

TEST_F(Stranded, WithoutThePriceTheCreaturesComeUntilTheEnd) {
    // A zone without spider mamas, whose babies would be counted too.
    wait_for_offer(0, 0, Zone::A);
    // A reference to the live counter, while the next line copies its present value; the
    // difference is what has come since the waves.
    const int& spawned = stage().entities.action_stats.spawned;
    const int in_the_waves = spawned;
    truck().invulnerable = true;
    click_on("alert-button-1");
    // The intervals add up to 1000, 1925, 2775, 3550, 4300 and 5050 ms, and a seventh creature
    // would come at 5800, so 5200 ms catches exactly six.
    wait(5200ms);
    EXPECT_EQ(spawned - in_the_waves, 6) << "ever faster: after 1000, 925, 850, 775, 750 and 750 ms";

    truck().invulnerable = false;
    wreck_truck();
    wait(10s);
    EXPECT_EQ(spawned - in_the_waves, 6);
}

TEST_F(Stranded, DeathWithdrawsTheOfferAndBreaksOffADelivery) {
    for (const bool paid : {false, true}) {
        new_game();
        wait_for_offer(45, 0);
        // A paid delivery takes about 2200 ms, so the wreck half a second later falls in the
        // middle of it. Unpaid, the offer is still open at that moment. In both cases the fuel
        // truck must end up off the screen and the tank stay empty.
        if (paid) click_on("alert-button-1");
        wait(500ms);
        wreck_truck();
        wait(5s);
        EXPECT_FALSE(find("alert"));
        EXPECT_EQ(gas(), 0);
        EXPECT_LT(find("fuel-truck")->x, 0);
    }
}

class GameOver : public OnATrip {
protected:
    // Needs a stats-cell on display, because it finds the sheet through the first one. It looks at
    // the sheet's direct children and counts a child once, whether it bears the name itself or
    // contains something that does.
    int count(std::string_view name) {
        const auto sheet = find("stats-cell")->parent();
        return static_cast<int>(std::ranges::count_if(sheet->children(), [&](const Ref<DisplayObject>& child) {
            return child->name == name || (child->as_group() && child->as_group()->find(name));
        }));
    }
};

TEST_F(GameOver, DeathErasesTheGameAndShowsItsStatisticsAfterAMoment) {
    *inv().ensure<Statistics>() = {.kills = {{"entity_cow", 2}, {"entity_catfish", 5}}, .score = 1234};
    set_out();
    wreck_truck();
    // Checked before any time passes: the save goes with the death itself, not with the screens
    // after it, so quitting early cannot bring the game back.
    EXPECT_FALSE(engine().files.exists(Folder::documents, file_save_inv));
    // Input this early must not skip ahead. After 2100 ms the title shows without the statistics,
    // and the same click made then does lead on to them.
    pilot().click({600, 300});
    press_key(engine(), "escape");
    wait(2100ms);
    EXPECT_TRUE(shows("GAME OVER"));
    EXPECT_FALSE(shows("Statistics"));

    pilot().click({600, 300});
    wait(6s);
    EXPECT_TRUE(shows("1234") && shows("Total Kills: 7") && shows("Catfish on the way to San Diego"));
    EXPECT_TRUE(stage().refuse_attacks);
    EXPECT_EQ(core().player_data.highscore->score, 1234);

    const auto& area = dynamic_cast<StatsPanel&>(*find("statistics")).grid_view;
    pilot().move({600, 400});
    for (int turn = 0; turn < 10; ++turn) pilot().wheel(1);
    // Ten turns of the wheel ask for more than there is, so the content has to stop where its
    // lower edge meets that of the area.
    EXPECT_EQ(area->getContentPosition().y, area->height() - area->scrollHeight());
    EXPECT_TRUE(shows("Cow"));

    click_on("save-image");
    wait(1s);
    click_on("alert-button-1");
    wait(1s);
    EXPECT_EQ(told("photo"), 1);

    click_on("back");
    press_key(engine(), "escape");
    wait_for_scene(scene_id::title);
}

TEST_F(GameOver, OnlyRowsWithAnotherBelowAreUnderlinedAndUnknownIdsGetNoCell) {
    StatsRecord record;
    for (const char* id : {"cow", "pig", "chicken", "bunny", "catfish", "unicorn"})
        record.totals.kills[std::string("entity_") + id] = 1;
    record.totals.tacos = {{get_starting_tacos().front(), 3}, {"no-such-taco", 1}};
    // One for the unicorn and one for the unknown taco. The five known kills and the one known
    // taco make the six cells.
    expected_errors = 2;

    const auto card = create_gameover_group(engine().display.root(), game->stage, record, CardSize::full);
    EXPECT_EQ(count("stats-cell"), 6);
    EXPECT_EQ(count("separator"), 4);
    EXPECT_EQ(find("stats-cell")->parent()->children().back()->x, 142) << "the tacos start a row of their own";
    card->remove();

    create_gameover_group(engine().display.root(), game->stage, record, CardSize::half);
    EXPECT_FALSE(find("stats-cell"));
}

TEST_F(GameOver, TheLargestFiguresThatASaveMayHoldAreShownWhole) {
    // A save may count up to a billion of each kill, and time up to the largest number that it holds.
    StatsRecord record{.totals = {.game_time = JsonView::kLargestNumber}};
    // Three billion kills and 2,500,000,000 hours both exceed 2,147,483,647, the most that a
    // signed 32-bit number holds, so the sums need a wider type.
    for (const char* id : {"cow", "pig", "chicken"}) record.totals.kills[std::string("entity_") + id] = 1'000'000'000;
    engine().display.root().add<StatsSummary>(game->stage, record)->place({.x = 500, .y = 100});
    EXPECT_TRUE(shows("Total Kills: 3000000000"));
    EXPECT_TRUE(shows("Survived for 2500000000:00:00 on Normal"));
}

TEST_F(GameOver, TheKillerAndTheTimeReadAsSentences) {
    const Strings& strings = game->kit.strings;
    EXPECT_EQ(build_killed_by_string(strings, {}), std::nullopt);
    EXPECT_EQ(build_killed_by_string(strings, {.city = "Reno", .in_city = true, .killer = "#catfish"}),
              "Killed by a Catfish in Reno");
    EXPECT_EQ(build_killed_by_string(strings, {.killer = "bad luck"}), "Killed by bad luck");
    // 3,723,400 ms are 3600 + 120 + 3 seconds and 400 ms, which are dropped: 1:02:03.
    EXPECT_EQ(build_play_time_string(strings, {.totals = {.game_time = 3723400}, .victorious = true}, Difficulty::hard),
              "Won in 1:02:03 on Hard");
}

}  // namespace
}  // namespace pellvane::test
