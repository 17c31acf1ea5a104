/*
 * Plays whole trips, from setting out to the scene that follows, and checks what they cost, how
 * long they take and what they leave behind. Tests steer the run through its states, by real input
 * or by setting a state directly, and read the outcome from the inventory and from the arrival
 * that the blank destination scenes note. Several tests disturb a trip with pauses, suspends, a
 * dash or a death at awkward moments, after which the gas and the state must still add up. Boss
 * fights are replaced by an idle state that lasts until the test ends it.
 */
#include "road/creatures/billboard.hpp"
#include "road/run/fixture.hpp"
#include "road/run/road_sign.hpp"

namespace pellvane::test {
namespace {

/// An encounter that does nothing until the test ends it.
struct Standoff : RunState {
    using RunState::RunState;
};

class Trip : public OnATrip {
protected:
    // Takes the place of the boss state under this id, before any trip is set out.
    Trip() { game->run.states.add<Standoff>(StateId::scrap); }

    void dash() { ASSERT_TRUE(truck().start_turbo()); }
    void end_route() { run().states.set_state(StateId::end, {.success = true}); }

    /// Where everything on the stage is, and how far the trip has come.
    std::vector<double> snapshot() {
        std::vector<double> figures{gas(), run().route.get_remaining_distance()};
        const std::function<void(const DisplayObject&)> add = [&](const DisplayObject& object) {
            figures.insert(figures.end(), {object.x, object.y});
            // The position of the object is already noted here, so the loot layer counts but its
            // contents do not. Objects without children end the recursion.
            if (!object.as_group() || &object == stage().loot_layer.get()) return;
            for (const auto& child : object.as_group()->children()) add(*child);
        };
        add(stage());
        add(*run().background);
        return figures;
    }

    /// Plays until the run hands over, pausing for a while every so often, and gives the time played.
    Ms play_with_pauses() {
        Ms played{0};
        while (state() != "end") {
            const std::string_view before = state();
            press_key(engine(), "escape");
            // The state is compared by exact equality 1200 ms apart: during a pause no object may
            // move at all and no gas may burn. The time returned leaves these pauses out and grows
            // by 700 ms a round.
            const auto frozen = snapshot();
            wait(1200ms);
            EXPECT_EQ(state(), "pause");
            EXPECT_EQ(snapshot(), frozen) << before << " after " << played.count();
            click_on("play");
            EXPECT_EQ(state(), before);
            wait(700ms);
            played += 700ms;
            // Accepts the offer of fuel, or whatever else an alert proposes, since the run would
            // otherwise wait for an answer.
            if (find("alert-button-1")) click_on("alert-button-1");
            // Without this a failed check would be repeated round after round, and a run that
            // never ends would hold the test forever.
            if (HasFailure() || played > 120s) break;
        }
        return played;
    }
};

TEST_F(Trip, TwoGasTakeAMinuteAndAreGradedBookedAndSaved) {
    set_out();
    keep_road_clear();
    std::set<std::string> seen;
    const Ms driven = wait_until([&] {
        for (const Ref<Entity>& entity : stage().entities.all()) seen.insert(entity->id());
        return state() == "end";
    });
    EXPECT_NEAR(to_seconds(driven), 60.6, 0.1);
    EXPECT_EQ(stage().entities.action_stats.spawned, 19 + 9) << "enemies and cows";
    for (const char* id : {"entity_catfish", "entity_cow", "entity_roadsign", "entity_tumbleweed"}) {
        EXPECT_TRUE(seen.contains(id)) << id;
    }

    wait_until([&] { return shows("KILLS: 100%") && shows("A+"); });
    // Added while the grade is already showing, so the figure read back below proves that the save
    // is written after this point.
    inv().addItem("scrap", 7);
    wait_for_scene(scene_id::town);
    // Starts the game anew and reads the inventory from its file, so that the checks see what was
    // saved and not what was in memory. Of the 3 gas of a new game, 2 have been used.
    restart();
    inv().read();
    EXPECT_EQ(gas(), 1);
    EXPECT_EQ(inv().getItem<Statistics>()->distance_travelled, 360);
    EXPECT_EQ(inv().getItem<Statistics>()->scrap_collected, initial_scrap + 7);
}

TEST_F(Trip, SignsCountTheMilesDown) {
    set_out({.gas = 1, .cityname = "Phoenix", .dist = 2});
    keep_road_clear();
    wait_until([&] { return shows("Phoenix 5 miles"); }, 15s);
}

TEST_F(Trip, OnAWidePhoneRoadsideBoardsStandWholeBelowTheTopEdge) {
    // The engine's options are fixed when the game is built, so the first game has to go before
    // one with a wide phone screen takes its place. It then needs its own new_game, as the
    // constructor set up the old one.
    game.reset();
    EngineOptions phone = sandbox.options(DeviceProfile::android);
    phone.screen = Size{1560, 720};
    game.emplace(GameOptions{.engine = phone, .open_first_scene = false});
    new_game();
    set_out();
    for (const int lane : {1, 2, kSignLane}) {
        EXPECT_GE(spawn_road_sign(run(), lane, 5)->content_bounds().yMin, 0) << lane;
        EXPECT_GE(spawn_billboard(run(), lane)->content_bounds().yMin, 0) << lane;
    }
}

TEST_F(Trip, ATankOfExactlyTheRouteIsEnoughWithPausesAndADash) {
    for (const bool dashing : {false, true}) {
        inv().setItemCount("gas", 1);
        set_out({.gas = 1, .final_level = true});
        keep_road_clear();
        if (dashing) dash();
        // A pause every 700 ms must neither burn gas nor lengthen the trip: one gas lasts 30.8 s
        // of play, or 3.5 s with a dash, and exactly none is left at the end.
        EXPECT_NEAR(to_seconds(play_with_pauses()), dashing ? 3.5 : 30.8, 0.8);
        wait_for_scene(scene_id::winnipeg);
        EXPECT_EQ(gas(), 0);
    }
}

TEST_F(Trip, AnEmptyTankSurvivesAPauseAtEveryMoment) {
    core().settings.difficulty = Difficulty::easy;
    inv().setItemCount("gas", 0.1);
    inv().setItemCount("cash", 50);
    set_out({.gas = 0.3});
    keep_road_clear();
    play_with_pauses();
    EXPECT_FALSE(truck().empty);
    EXPECT_EQ(truck().x, kDrivingX);
    // The tank runs dry after 0.1 of a route of 0.3. The delivery fills it to 3, and the remaining
    // 0.2 leave 2.8. Its price of 45 leaves 5 of the 50 in cash.
    EXPECT_EQ(gas(), 2.8);
    EXPECT_EQ(inv().getItemCount("cash"), 5);
}

TEST_F(Trip, ASuspendPausesButNotOnceTheRouteIsOver) {
    set_out();
    engine().set_suspended(true);
    engine().set_suspended(false);
    EXPECT_TRUE(shows("PAUSED"));
    press_key(engine(), "escape");
    end_route();
    // Once the route is over, neither a suspend nor Escape may open the pause, which would hold up
    // the ending.
    engine().set_suspended(true);
    press_key(engine(), "escape");
    EXPECT_EQ(state(), "end");
}

TEST_F(Trip, ADashStopsForTheBossWhoseDefeatIsChargedTheRestOfTheRoute) {
    set_out({.gas = 2, .boss = Boss::scrap});
    const double road_speed = stage().current_speed();
    dash();
    EXPECT_FALSE(truck().start_turbo());
    EXPECT_DOUBLE_EQ(stage().current_speed(), 5 * road_speed);
    EXPECT_NEAR(to_seconds(wait_for_state(StateId::scrap)), 5.2, 0.1);
    EXPECT_EQ(stage().entities.action_stats.spawned, 0);

    wait(3s);
    EXPECT_EQ(stage().current_speed(), road_speed);
    // The boss appears with 1.7 of the route's 2 gas used, so 1.3 of 3 are left. Defeating it ends
    // the route early, and the outstanding 0.3 are charged as well, which makes it exactly 1.
    EXPECT_EQ(gas(), 1.3);
    EXPECT_FALSE(truck().invulnerable || truck().no_knockback);
    run().states.set_state(StateId::end, {.cop_escape = true, .air_ending = true});
    wait_for_scene(scene_id::town);
    EXPECT_EQ(gas(), 1);
    EXPECT_TRUE(arrival.air_entry);
}

TEST_F(Trip, TheRoadStopsForABossAndStaysStoppedForAWreck) {
    set_out();
    run().states.set_state(StateId::scrap);
    run().driving.on_enter_boss();
    wait(1100ms);
    EXPECT_EQ(truck().x, kDrivingX + 150);
    EXPECT_EQ(truck().current_speed, 0);
    EXPECT_FALSE(truck().skid.active());
    wreck_truck();
    // Ending the fight would normally set the road moving again, but not with a wreck on it.
    run().driving.resume_from_boss_present();
    EXPECT_EQ(stage().current_speed(), 0);
}

TEST_F(Trip, TheEndWaitsForTheLastCreature) {
    core().switches.debug_invulnerable = true;
    set_out();
    // With the road at a standstill the cow is not carried out of view, so it stays until it is
    // killed and holds back the grade.
    run().driving.stop_driving();
    const auto cow = stage().entities.spawn_entity("entity_cow", 8, 900);
    end_route();
    wait(10s);
    EXPECT_FALSE(find("grade"));
    cow->take_damage(DamageAmount::max());
    wait_for_scene(scene_id::town);
}

TEST_F(Trip, TheReminderHandsOverHoweverItIsClosedButNotAfterADeath) {
    // Opens the reminder in a new game, because it comes once in a game. The action tutorial is
    // marked complete beforehand so that it does not come in between.
    const auto open_reminder = [&] {
        new_game(true);
        core().settings.full_auto = false;
        inv().ensure<ActionFtue>()->isComplete = true;
        set_out();
        end_route();
        wait(3s);
        // Within a lambda a failed ASSERT leaves just the lambda, so the test goes on after it.
        ASSERT_TRUE(find("alert"));
    };
    open_reminder();
    click_on("alert-button-1");
    wait_for_scene(scene_id::town);

    set_out();
    end_route();
    EXPECT_LT(wait_for_scene(scene_id::town), 5s) << "it comes once in a game";

    open_reminder();
    press_key(engine(), "escape");
    wait_for_scene(scene_id::town);

    open_reminder();
    wreck_truck();
    wait(10s);
    // Death closes the reminder without handing over: ten seconds later the run is still in its
    // death state and the truck is no longer in the inventory.
    EXPECT_FALSE(find("alert"));
    EXPECT_EQ(state(), "death");
    EXPECT_EQ(inv().getItem<CurrentTruck>(), nullptr);
}

TEST_F(Trip, UpgradeTipsAreShownOncePerPlayer) {
    const auto shows_tip = [&](UpgradeTip tip) {
        new_game();
        // Clears the game's own note that the tip was shown, in a new game at that. If the tip
        // still stays away the second time, it is the player's record that holds it back.
        inv().getItem<CurrentTruck>()->upgrade_tutorial[tip] = false;
        set_out();
        wait(1s);
        return static_cast<bool>(find("close-tip"));
    };
    EXPECT_TRUE(shows_tip(UpgradeTip::rocketlauncher));
    click_on("close-tip");
    wait(1s);
    EXPECT_FALSE(shows("Rockets!"));
    EXPECT_FALSE(shows_tip(UpgradeTip::rocketlauncher));
    EXPECT_FALSE(shows_tip(UpgradeTip::automatic)) << "every gun is automatic by default";
}

TEST_F(Trip, ChangesDuringAChangeFromDeathOrToNowhereAreRefused) {
    struct Hasty : RunState {
        using RunState::RunState;
        void on_transition_to(const StateChange&) override { run_.states.set_state(StateId::end); }
    };
    game->run.states.add<Hasty>(StateId::cop);
    // A state whose factory gives nothing: the change must be refused and the run stay in normal.
    game->run.states.add(StateId::antboss, [](pellvane::Run&) { return nullptr; });
    set_out();
    run().states.set_state(StateId::antboss);
    EXPECT_EQ(state(), "normal");
    run().states.set_state(StateId::cop);
    EXPECT_EQ(state(), "cop");
    wreck_truck();
    run().states.set_state(StateId::normal);
    EXPECT_EQ(state(), "death");
    // One logged error for each refused change: to the state that could not be made, to the end
    // from within another change, and back to normal after death.
    expected_errors = 3;
}

TEST_F(Trip, ARunLeavesNothingBehindInWhateverStateItIsClosed) {
    const auto close = [&] {
        engine().scenes.go_to(scene_id::town);
        // Gives timers and transitions ten seconds to run out, so that what is still counted
        // afterwards has really been left behind.
        wait(10s);
        return std::pair(engine().display.object_count(), engine().scheduler.task_count());
    };
    set_out();
    // The first trip serves as the measure. Comparing with it, not with zero, allows for what the
    // town scene and the engine keep themselves.
    const auto clean = close();
    for (const StateId id : {StateId::ftue, StateId::turbo, StateId::empty, StateId::pause, StateId::death}) {
        new_game();
        set_out({.scene = Scenery::snow});
        wait(6s);
        run().states.set_state(id, {.begin = true, .death = true});
        wait(1500ms);
        EXPECT_EQ(close(), clean) << name_of(id);
        EXPECT_EQ(engine().physics.body_count(), 0);
    }
}

TEST_F(Trip, ASnowmanBurstsWhenShot) {
    set_out({.scene = Scenery::snow});
    keep_road_clear();
    BitRef snowman;
    wait_until([&] {
        for (const BitRef& bit : stage().bits.all()) {
            // Takes a snowman that can be hit and has come well into view. The reference keeps it
            // available, so it can still be asked whether it is live after it has burst.
            if (bit->object->name == "Garnish" && !bit->ignore && bit->object->x < 900) snowman = bit;
        }
        return snowman != nullptr;
    });
    pilot().click(snowman->box().centre());
    EXPECT_FALSE(snowman->live());
}

TEST_F(Trip, TheCreditsRollAndReturnWithoutTouchingTheGame) {
    set_out({.credits = scene_id::town});
    for (const char* text : {"Firey", "Long Arm Jones", "Box2D", "Dosis"}) wait_until([&] { return shows(text); });
    wait_for_state(StateId::end);
    // Measured on the engine's clock from its start, not from the moment of setting out, so
    // anything that advanced time earlier in this test would shift the figure.
    EXPECT_NEAR(to_seconds(engine().now()), 49.5, 0.1);
    wait_for_scene(scene_id::town);
    EXPECT_TRUE(arrival.fromCredits);
    EXPECT_EQ(gas(), 3);

    set_out({.credits = scene_id::title});
    press_key(engine(), "escape");
    // A second press while the credits are already closing must not stop or repeat the return.
    press_key(engine(), "escape");
    EXPECT_LT(wait_for_scene(scene_id::title), 3500ms);
}

}  // namespace
}  // namespace pellvane::test
