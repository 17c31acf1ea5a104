/*
 * Tests the rules of a run without a stage or a booted game: what a route brings up along the way,
 * how kills are graded, how waves and fuel prices are worked out and how the wheel picks up pace.
 * Routes are driven in tiny strides and their results tallied, while events leave letters in a
 * string, so that one comparison shows which ran and in what order. The other rules are plain
 * functions, checked at the values where their answer changes.
 */
#include "core/fixture.hpp"
#include "road/run/route.hpp"
#include "road/run/states/fuel_rules.hpp"
#include "road/run/states/grade_card.hpp"
#include "road/run/stats/stats_panel.hpp"
#include "road/stage/zones.hpp"

namespace pellvane::test {
namespace {

struct Tally {
    int signs = 0, extras = 0, animals = 0, hazards = 0, enemies = 0;
};

class RunRules : public BareCore {
protected:
    Route route_of(double length) { return {length, zone_record(Zone::A), core.rnd, core.log}; }

    static Tally drive(Route& route, double distance) {
        // A small stride, so that spawns come up in separate steps: what is due is tallied per
        // step, and the event handed back is run here, not by the route.
        constexpr double kStride = 0.0007;
        Tally tally;
        for (double driven = 0; driven < distance; driven += kStride) {
            const Route::Due due = route.advance(kStride);
            tally.signs += due.sign;
            tally.extras += due.extra;
            tally.animals += due.animal;
            tally.hazards += due.hazard;
            tally.enemies += due.enemy;
            if (due.event) due.event();
        }
        return tally;
    }

    Callback note(char letter) {
        return [this, letter] { events += letter; };
    }

    std::string events;
};

TEST_F(RunRules, ARouteSpawnsByItsZonesRatesExceptOnItsLastStretch) {
    Route route = route_of(3);
    // The event lies on the last stretch, where spawns have ceased as well, and must not run even
    // though the drive goes past the end of the route.
    route.add_event(2.95, note('x'));
    const Tally tally = drive(route, 3.1);
    EXPECT_EQ(tally.enemies, 29);
    EXPECT_EQ(tally.extras, 19);
    EXPECT_EQ(tally.animals, 14);
    EXPECT_EQ(tally.hazards, 8);
    EXPECT_NEAR(tally.signs, 9, 1);
    EXPECT_EQ(events, "");
    EXPECT_TRUE(route.complete());
    EXPECT_EQ(route.get_remaining_distance(), 0);
}

TEST_F(RunRules, EventsRunInRouteOrderAndOneAddedTooLateNever) {
    Route route = route_of(3);
    route.add_event(2, note('d'));
    route.add_event(1, note('b'));
    // Shares its place with the event before it, yet 'a' comes first in the result: of two events
    // at one place, the one added later runs first.
    route.add_event(1, note('a'));
    drive(route, 1.5);
    route.add_event(0.5, note('x'));
    // With 1.5 driven, an event at 1.2 is still accepted and runs next, ahead of the one at 2. The
    // one at 0.5 is refused with a log entry, as it lies behind the events at 1 that have already
    // run.
    route.add_event(1.2, note('c'));
    drive(route, 1.5);
    EXPECT_EQ(events, "abcd");
    EXPECT_EQ(sandbox.logged("already been passed"), 1);
}

TEST_F(RunRules, AJumpSkipsTheSpawnsAndHandsBackTheEvents) {
    Route route = route_of(3);
    EXPECT_TRUE(route.set_remaining_distance(2.5).empty());
    route.add_event(1, note('a'));
    route.add_event(2.6, note('b'));
    // The jump goes from 0.5 to 2.45 along the route. It hands back the event at 1 for the caller
    // to run, and leaves the one at 2.6 to the drive that follows. That drive brings four enemies,
    // so the spawns of the skipped stretch are not made up.
    for (const Callback& event : route.set_remaining_distance(0.55)) event();
    EXPECT_EQ(events, "a");
    EXPECT_EQ(drive(route, 0.4).enemies, 4);
    EXPECT_EQ(events, "ab");
    EXPECT_TRUE(route.set_remaining_distance(-0.01).empty());
    EXPECT_TRUE(route.complete());
}

TEST(Grades, FollowTheRoundedShareOfKills) {
    // The share is rounded before it is graded: 199 of 200 is 99.5%, which becomes 100 and an A+,
    // and 21 of 40 is 52.5%, which becomes 53 and a D, where 52 is an F. Nothing spawned counts as
    // full marks, and so do more kills than spawns.
    const std::vector<std::tuple<int, int, std::string_view>> cases{
        {0, 0, "A+"},   {12, 10, "A+"}, {199, 200, "A+"}, {99, 100, "A"}, {95, 100, "A"}, {94, 100, "A-"},
        {29, 50, "C-"}, {57, 100, "D"}, {21, 40, "D"},    {52, 100, "F"}, {6, 100, "F"},  {5, 100, "F-"}};
    for (const auto& [kills, spawned, grade] : cases) {
        EXPECT_EQ(grade_of(kill_percentage({kills, spawned})), grade) << kills << " of " << spawned;
    }
}

TEST_F(RunRules, WavesAreHalvedOnEasyAndSomeComeFromBehind) {
    // The plans are drawn at random, so the limits are tried on fifty of them.
    for (int round = 0; round < 50; ++round) {
        const auto easy = plan_waves(Difficulty::easy, core.rnd);
        const auto hard = plan_waves(Difficulty::hard, core.rnd);
        EXPECT_NEAR(easy.size(), 10, 1);
        EXPECT_NEAR(hard.size(), 20, 2);
        EXPECT_EQ(std::ranges::count(easy, true, &WaveSpawn::reverse), 2);
        EXPECT_EQ(std::ranges::count(hard, true, &WaveSpawn::reverse), 3);
        EXPECT_EQ(hard.front().time, 0ms);
        EXPECT_LT(easy.back().time, 15s);
        EXPECT_GT(hard.back().time, 23s);
    }
    EXPECT_EQ(endless_spawn_interval(1), 925ms);
    // The interval shrinks by 75 ms a time from 1000, which would give 325 here, but it stops at
    // 750.
    EXPECT_EQ(endless_spawn_interval(9), 750ms);
}

TEST(FuelQuotes, TakeCashFirstAndExactlyThePriceIsEnough) {
    // 45 in cash is exactly enough in this zone and is taken although there is scrap as well. At
    // 44 the quote turns to scrap, which costs 100, and with 99 of that there is no way to pay.
    EXPECT_EQ(quote_fuel(Zone::A, 45, 500).payment, Currency::cash);
    EXPECT_EQ(quote_fuel(Zone::A, 44, 100).payment, Currency::scrap);
    EXPECT_EQ(quote_fuel(Zone::A, 44, 99).payment, std::nullopt);
    EXPECT_EQ(quote_fuel(Zone::J, 999, 0).price(), 180);
    EXPECT_EQ(quote_fuel(Zone::J, 0, 999).price(), 190);
}

TEST(WheelPaces, StayFiniteAndForgetOldTurns) {
    WheelPace pace;
    EXPECT_EQ(pace.step_for(30, 500ms), 188);
    // The second turn comes at the same instant as the first, so no time lies between them to
    // divide by, and the step must still be finite.
    EXPECT_EQ(pace.step_for(30, 500ms), 353);
    // Nine turns the other way, from 600 to 1400 ms. By 1500 ms the burst at 500 must have been
    // forgotten, which leaves the bare step of -30.
    for (int turn = 1; turn < 10; ++turn) pace.step_for(-30, 500ms + turn * 100ms);
    EXPECT_EQ(pace.step_for(-30, 1500ms), -30);
}

}  // namespace
}  // namespace pellvane::test
