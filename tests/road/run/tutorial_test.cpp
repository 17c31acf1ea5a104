/*
 * Plays the road tutorial by clicks and keys and checks the step number it reaches. That number
 * lives in the ActionFtue item of the inventory, which the running lesson and the tests share, so
 * a test can enter the lesson midway by storing a step before the trip starts. Besides the full
 * run, the tests cover reports without a drop, steps restored from a save, and pausing.
 */
#include "road/run/fixture.hpp"

namespace pellvane::test {
namespace {

class RoadTutorial : public OnATrip {
protected:
    RoadTutorial() {
        new_game(true);
        core().switches.debug_invulnerable = true;
    }

    int step() { return inv().getItem<ActionFtue>()->current_step; }

    // The step is stored before set_out() because the trip reads it while starting and may correct
    // it, as 4 becomes 3.
    void start_at(int saved_step) {
        inv().ensure<ActionFtue>()->current_step = saved_step;
        set_out();
    }

    /// Clicks on that kind of entity, or on any, until the step is done.
    void shoot(std::string_view id = {}) {
        // Gives up silently after 1000 rounds, so callers check step() afterwards.
        const int before = step();
        for (int tries = 0; step() == before && tries < 1000; ++tries) {
            for (const Ref<Entity>& entity : stage().entities.all()) {
                const Point at = entity->hit_box().centre();
                if ((id.empty() || entity->id() == id) && at.x > 400 && at.x < 1100) pilot().click(at);
            }
            wait(50ms);
        }
    }
};

TEST_F(RoadTutorial, CanBePlayedThroughAndKeepsTheTripsEvents) {
    game->run.states.add<RunState>(StateId::scrap);
    set_out({.gas = 1, .boss = Boss::scrap});
    pilot().click({800, 400});
    EXPECT_EQ(step(), 1) << "only the action asked for counts";
    pilot().key("up");
    wait(1s);
    EXPECT_TRUE(shows("Press and hold"));
    pilot().click({800, 400});
    ASSERT_EQ(step(), 3);

    shoot();
    click_on("drop");
    wait(1100ms);
    ASSERT_EQ(step(), 4) << "the first second takes no clicks";
    // The first press opens the pause and the second closes it; the stage stays stopped until the
    // drop is clicked.
    press_key(engine(), "escape");
    press_key(engine(), "escape");
    EXPECT_TRUE(stage().paused()) << "a pause leaves the lesson frozen";
    pilot().click(stage().drops.waiting().front()->position());
    EXPECT_FALSE(stage().paused());

    shoot("entity_cow");
    ASSERT_EQ(step(), 6);
    EXPECT_EQ(gas(), 3);
    shoot("entity_roadsign");
    EXPECT_EQ(state(), "normal");
    EXPECT_TRUE(inv().getItem<ActionFtue>()->isComplete);
    wait_until([&] { return shows("at a garage"); }, 5s);
    EXPECT_NEAR(to_seconds(wait_for_state(StateId::scrap)), 25, 1);
}

TEST_F(RoadTutorial, ADropBeyondTheEdgeIsBroughtInAndWithoutOneTheLessonGoesOn) {
    start_at(3);
    // A reported kill with no drop on the road must not move the lesson on.
    stage().report_step_action("on_monster_kill");
    wait(100ms);
    EXPECT_EQ(step(), 3);

    wait_until([&] { return stage().entities.all().front()->x < 1300; });
    stage().entities.damage_all_entities(DamageAmount::max());
    wait(1200ms);
    ASSERT_EQ(step(), 4);
    const Point drop = stage().drops.waiting().front()->position();
    EXPECT_LT(drop.x, core().env.W);
    pilot().click(drop);
    EXPECT_EQ(step(), 5);
}

TEST_F(RoadTutorial, ASavedStepIsTakenUpWithWhatItNeeds) {
    // Each case holds the saved step, the step begun and the entities then present. 0 and 9 lie
    // outside 1 to 6 and fall back to 1.
    const std::vector<std::tuple<int, int, std::size_t>> cases{{0, 1, 0}, {9, 1, 0}, {4, 3, 1}, {5, 5, 2}, {6, 6, 1}};
    const char* refusal = "ERROR: Attempting to start the tutorial on a nonexistent step!";
    for (const auto& [saved, started, entities] : cases) {
        const int refused = sandbox.logged(refusal);
        start_at(saved);
        EXPECT_EQ(step(), started);
        EXPECT_EQ(stage().entities.all().size(), entities) << saved;
        EXPECT_EQ(sandbox.logged(refusal) - refused, saved < 1 || saved > 6) << saved;
    }
    expected_errors = 2;
}

TEST_F(RoadTutorial, APauseHoldsItsSpawners) {
    start_at(3);
    press_key(engine(), "escape");
    // Spawning during these 20 seconds would push the count past 2.
    wait(20s);
    press_key(engine(), "escape");
    wait(4100ms);
    EXPECT_EQ(stage().entities.action_stats.spawned, 2);
}

}  // namespace
}  // namespace pellvane::test
