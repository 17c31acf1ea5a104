/*
 * Runs a road stage in a simulated game and checks the stage, its background, the weather, the
 * zone tables and the key and touch controls from outside. The tests move time by hand with
 * engine.advance, so positions and timings can be compared with worked-out numbers. They share the
 * fixture's view, background, stage and truck: dropping the view tears the road down, and
 * open_road builds it again. Road, Sky and Controls are one fixture under three names, while
 * PhoneControls sets it up for a phone with multitouch. The plain TEST cases do without that
 * fixture.
 */
#include <fmt/format.h>

#include "fixture.hpp"
#include "road/stage/gibs.hpp"

namespace pellvane::test {
namespace {

using Road = OnTheRoad;

// While the first stage stands, a request for another is refused, at the price of one expected
// error. Dropping the view and taking one step ends the old stage, and the next road then becomes
// the current one.
TEST_F(Road, IsTheOnlyStageUntilItIsRemoved) {
    EXPECT_FALSE(services.new_stage(*view));
    expected_errors = 1;
    view = nullptr;
    engine.step();
    EXPECT_FALSE(stage->truck());
    open_road();
    EXPECT_EQ(services.current.get(), stage.get());
}

TEST_F(Road, LeavesNothingBehindAfterAFight) {
    // Ends a visit 200ms after the last hit, while effects may still be running, then gives
    // leftovers two seconds to finish. The count is taken before open_road, because the new road's
    // own objects would hide a leak.
    const auto objects_after_a_visit = [&](int kills) {
        for (int i = 0; i < kills; ++i) spawn(4, 900)->take_damage(100 * i, {.flame = true});
        engine.advance(200ms);
        view = nullptr;
        engine.advance(2s);
        const std::size_t count = engine.display.object_count();
        open_road();
        return count;
    };
    const std::size_t quiet = objects_after_a_visit(0);
    // The visit without walkers is the baseline, so the test needs no fixed object count that
    // would change with the scenery.
    EXPECT_EQ(objects_after_a_visit(3), quiet);
}

// Pauses do not add up: after two of them a single resume must set the road moving again, and the
// resume before them must not cancel either.
TEST_F(Road, KeepsItsSpeedThroughUnevenPausesAndResumes) {
    const double speed = stage->current_speed();
    stage->resume();
    stage->pause();
    stage->pause();
    EXPECT_EQ(stage->current_speed(), 0);
    EXPECT_FALSE(stage->can_change_lanes(4));
    const BitRef stain = stage->bits.lay_stain(kBloodStain, {900, 400});
    engine.advance(1s);
    stage->resume();
    engine.advance(1s);
    // The stain stays at 900 through the paused second and moves in the second after the resume.
    // Speed is in pixels per millisecond, hence 1000 * speed for one second.
    EXPECT_NEAR(stain->object->x, 900 - 1000 * speed, 0.01);
}

TEST_F(Road, StandingStillTriplesAWalkersPace) {
    const Ref<Entity> mutant = spawn(4, 1100);
    halt();
    engine.advance(1s);
    // On a halted road the walker covers 150 pixels in one second through its own steps alone.
    EXPECT_NEAR(mutant->x, 1100 - 150, 0.01);
}

TEST_F(Road, CarriesStainsWithItsTilesAndNeverShowsAGap) {
    const Group& tarmac = *background->find("Background - Road")->as_group();
    const auto on_tile = [&](const BitRef& stain) {
        // Gives the stain's place within a tile, whichever tile it lies on. std::fmod keeps the
        // sign of its first argument, so ten tile widths are added to keep that positive when the
        // stain is left of the tarmac.
        return std::fmod(stain->object->x - tarmac.x + 10 * kTileWidth, kTileWidth);
    };
    for (int stop = 0; stop < 12; ++stop) {
        const BitRef stain = stage->bits.lay_stain(kBloodStain, {1400, 400});
        const double place = on_tile(stain);
        // Odd rounds run a 400ms turbo and even rounds a two second normal drive, so the tiles are
        // stopped at many different offsets.
        stop % 2 ? background->turbo() : background->begin();
        // Stains move at the stage's speed and tiles at the background's, so the two must be set
        // alike or the stain would slide over its tile.
        stage->set_speed(background->current_road_speed());
        engine.advance(stop % 2 ? 400ms : 2000ms);
        halt();
        engine.advance(100ms);
        EXPECT_NEAR(on_tile(stain), place, 0.01);
        for (std::size_t layer = 0; layer < 5; ++layer) {
            const Bounds strip = background->children()[layer]->content_bounds();
            // Whatever the offset, a layer must reach from the left edge to the right one, and
            // moving its tiles round must not change its width of six.
            EXPECT_TRUE(strip.xMin <= 0 && strip.xMax >= core.env.W);
            EXPECT_NEAR(strip.width(), 6 * kTileWidth, 0.01);
        }
    }
}

TEST_F(Road, ResumesATurboAfterAPauseButNotAfterAStop) {
    const double normal = background->current_road_speed();
    background->turbo();
    background->pause();
    background->resume();
    // A turbo is five times the normal speed. Pausing remembers it, while stop() forgets it, so
    // the same resume() then gives the normal speed.
    EXPECT_DOUBLE_EQ(background->current_road_speed(), 5 * normal);
    background->stop();
    background->resume();
    EXPECT_EQ(background->current_road_speed(), normal);
}

// There is no expectation in the loop: building each background and loading its pictures is itself
// the test.
TEST_F(Road, HasEveryPictureOfEveryScenery) {
    for (const Scenery scenery : all_of_enum<Scenery>()) {
        const BackgroundData& data = background_data(scenery);
        view->add<Background>(services, scenery, Zone::J);
        for (const std::string& path : joined({data.scenery_objects, {data.tacotruck_bg}})) view->add_picture(path);
    }
}

TEST(Backdrop, OnAWidePhoneTheLandscapeStandsAsDesignedWhileTheLanesKeepToTheBottom) {
    struct Shown {
        double landscape_top;
        double lanes_above_bottom;
    };
    // Each call builds and destroys a whole game, so it returns plain numbers instead of objects
    // that would die with it.
    const auto shown = [](std::optional<Size> screen) {
        Sandbox sandbox;
        EngineOptions options = sandbox.options(screen ? DeviceProfile::android : DeviceProfile::desktop);
        options.screen = screen;
        Game game({.engine = options, .open_first_scene = false});
        const auto background = game.engine.display.root().add<Background>(game.stage, Scenery::country, Zone::A);
        // The landscape is measured from the top of the canvas and the lanes from its bottom,
        // because a screen of another shape may give a different height.
        return Shown{background->find("Background - Near")->content_bounds().yMin,
                     game.core.env.H - background->current_lanes()[0]};
    };
    const Shown desktop = shown(std::nullopt);
    const Shown phone = shown(Size{1560, 720});
    EXPECT_DOUBLE_EQ(phone.landscape_top, desktop.landscape_top);
    EXPECT_DOUBLE_EQ(phone.lanes_above_bottom, desktop.lanes_above_bottom);
}

TEST_F(Road, BackgroundMonstersFallToBulletsAndComeBack) {
    const Ref<MonsterBox> box =
        view->add<MonsterBox>(services, background_data(Scenery::desert).entity_bounds, Point{800, 0});
    // At the back, the box would lie beneath the background, so that is taken away.
    box->to_back();
    background->remove();
    EXPECT_EQ(box->add_entities_to_box(1, {.enemies = {{{.id = "walker"}}}}).at("walker"), 1);
    const Ref<DisplayObject> monster = box->children()[0];

    truck->projectile_type = ProjectileKind::rpg;
    // A rocket leaves the monster fully visible; the same click with bullets makes it vanish. It
    // is still gone after 3.9 seconds and back by 6.1, and the hit does not count as a kill.
    click(engine, monster->content_bounds().centre());
    EXPECT_EQ(monster->alpha, 1);
    truck->projectile_type = ProjectileKind::bullet;
    click(engine, monster->content_bounds().centre());
    engine.advance(3900ms);
    EXPECT_EQ(monster->alpha, 0);
    engine.advance(2200ms);
    EXPECT_EQ(monster->alpha, 1);
    EXPECT_EQ(stage->entities.action_stats.kills, 0);
}

using Sky = OnTheRoad;

TEST_F(Sky, RollsLaterKindsOverEarlierOnesAndSnowOverAll) {
    std::map<Weather, int> seen;
    for (int roll = 0; roll < 10000; ++roll) {
        services.weather.set_weather(std::array{Weather::desert, Weather::rain});
        ++seen[services.weather.get_weather()];
    }
    // Rain comes up in 39% of rolls and replaces desert. Desert, at 69%, shows only in the other
    // 61%: 0.69 * 0.61 * 10000 = 4209. The tolerance of 150 is about three standard deviations.
    EXPECT_NEAR(seen[Weather::rain], 3900, 150);
    EXPECT_NEAR(seen[Weather::desert], 4209, 150);
    for (int roll = 0; roll < 20; ++roll) {
        // Snow is listed first here and still wins in all twenty rolls.
        services.weather.set_weather(std::array{Weather::snow, Weather::rain});
        EXPECT_EQ(services.weather.get_weather(), Weather::snow);
    }
}

// Rain is a matter of chance even when it is the sole choice, so it is rolled until it comes. The
// second pass shows that one flash sets up the next.
TEST_F(Sky, FlashesAgainAndAgainInTheRain) {
    while (services.weather.get_weather() != Weather::rain) services.weather.set_weather(std::array{Weather::rain});
    const auto gloom = services.weather.show(*view, WeatherPlace::road)->find("gloom");
    for (int flash = 0; flash < 2; ++flash) {
        EXPECT_TRUE(until([&] { return gloom->alpha == 0; }, 10100ms));
        EXPECT_TRUE(until([&] { return gloom->alpha > 0; }, 450ms));
    }
}

TEST_F(Sky, TownFiresAreTheSameAtEveryVisit) {
    const auto fires_of = [&](int town) {
        std::vector<Point> places;
        // The group is owned by this call and goes at its end, so the second call places its fires
        // afresh.
        const Owned<Group> fires = services.effects.start_effects(*view, {.name = std::to_string(town)});
        for (const auto& fire : fires->children()) places.push_back(fire->position());
        return places;
    };
    for (int town = 0; town < 10; ++town) EXPECT_EQ(fires_of(town), fires_of(town));
}

TEST(Zones, WeighTheirEnemies) {
    std::vector<int> totals;
    for (const Zone zone : all_of_enum<Zone>()) totals.push_back(zone_record(zone).enemies.total());
    EXPECT_EQ(totals, (std::vector{140, 260, 240, 280, 290, 460, 330, 505, 280, 280}));
    const WeightedList& first = zone_record(Zone::A).enemies;
    EXPECT_EQ(*first.at_roll(1), "entity_scavengers");
    // Rolls count from 1 and a weight's last number belongs to it: 1 to 40 give the first entry,
    // 41 starts the next, and 140, the total, still finds the last.
    EXPECT_EQ(*first.at_roll(40), "entity_scavengers");
    EXPECT_EQ(*first.at_roll(41), "entity_catfish");
    EXPECT_EQ(*first.at_roll(140), "entity_speeter");
}

TEST(Zones, ADrawThatRunsPastTheEndIsAnErrorAndTakesItsStandIn) {
    std::vector<std::string> lines, expected;
    Log log([&](std::string_view line) { lines.emplace_back(line); });
    const ZoneRecord& zone = zone_record(Zone::C);
    for (const auto& [list, stand_in] :
         {std::pair{&zone.enemies, kAnyEnemy}, {&zone.extras, kAnyExtra}, {&zone.hazards, kAnyHazard}}) {
        EXPECT_EQ(list->at_roll(list->total() + 1, stand_in, log), stand_in.id);
        expected.push_back(fmt::format("ERROR: {} was unable to select an entity!", stand_in.draw));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(kAnyEnemy.id, "entity_doommonster");
    EXPECT_EQ(kAnyExtra.id, "entity_tumbleweed");
    EXPECT_EQ(kAnyHazard.id, "entity_spikes");
}

using Controls = OnTheRoad;

TEST_F(Controls, KeysChangeLaneWithinTheRoadAndFireRocketsUnlessPaused) {
    std::vector<int> announced;
    core.messages.add_message<msg::TruckLaneChange>(
        *view, [&](const msg::TruckLaneChange& change) { announced.push_back(change.lane); });
    // From lane 5, "w" goes to 4 and "up" is refused at the edge; "s" and "down" reach 5 and 6,
    // and the second "down" is refused. Refused moves announce nothing, hence 4, 5, 6.
    for (const char* key : {"w", "up", "s", "down", "down", "space"}) press_key(engine, key);
    stage->pause();
    for (const char* key : {"w", "space"}) press_key(engine, key);
    EXPECT_EQ(announced, (std::vector{4, 5, 6}));
    EXPECT_EQ(truck->rockets.size(), 1U);
}

TEST_F(Controls, AClickBehindTheTruckGetsOneTipThatStaysOnScreen) {
    core.inv.ensure<Ftue>()->enabled = stage->run.active = true;
    core.inv.ensure<ActionFtue>();
    // Moves the truck so far left that a click at x = 20 still counts as behind it, with little
    // room there for the tip.
    truck->x = -130;
    click(engine, {20, 200});
    engine.advance(1s);
    const auto& layers = engine.display.root().children();
    const auto shown =
        std::ranges::find(layers, "stage-tip", [](const Ref<DisplayObject>& layer) { return layer->name; });
    ASSERT_NE(shown, layers.end());
    const Ref<DisplayObject> tip = *shown;
    EXPECT_GE(tip->content_bounds().xMin, 0);
    EXPECT_LT(tip->content_bounds().xMax, core.env.XC);

    core.messages.send_message<msg::KillBubbles>();
    engine.advance(1s);
    click(engine, {20, 200});
    // After the bubbles are dismissed, a second such click must not bring the tip back, so its
    // last child stays transparent.
    EXPECT_EQ(tip->as_group()->children().back()->alpha, 0);
}

TEST_F(Controls, AButtonThatClaimsTheReleaseStillEndsTheTouch) {
    truck->automatic = true;
    int presses = 0;
    const auto button = view->add_rect({80, 80}, {.at = Point{1000, 60}});
    // Returning true claims the touch, and only its beginning is passed to the stage's input. The
    // second press can register only if the first one's release was noticed all the same.
    button->on_touch([&](const TouchEvent& event) {
        if (event.began()) presses += stage->input.register_touch(event, *button, {});
        return true;
    });
    click(engine, button->position());
    click(engine, button->position());
    EXPECT_EQ(presses, 2);

    // A touch begun on the road and finished over the button must stop the firing, whether it ends
    // or is cancelled.
    for (const TouchPhase end : {TouchPhase::ended, TouchPhase::cancelled}) {
        engine.input.feed_touch(TouchPhase::began, {800, 400}, 0);
        engine.input.feed_touch(end, button->position(), 0);
    }
    EXPECT_EQ(truck->noted["cease fire"], 2);
}

class PhoneControls : public OnTheRoad {
protected:
    PhoneControls() : OnTheRoad(DeviceProfile::ios) { engine.input.multitouch = true; }

    // The finger goes down at height 200, visits the given heights in turn and lifts at 200 again,
    // so the moves alone decide the result.
    void swipe(double x, std::initializer_list<double> heights) {
        engine.input.feed_touch(TouchPhase::began, {x, 200}, 1);
        for (const double y : heights) engine.input.feed_touch(TouchPhase::moved, {x, y}, 1);
        engine.input.feed_touch(TouchPhase::ended, {x, 200}, 1);
    }
};

TEST_F(PhoneControls, ASwipeBehindTheTrucksFrontChangesOneLane) {
    truck->current_lane = 4;
    // A drag of 75 is too short, and one of 200 that begins at x = 401 is too far forward. A drag
    // of 76 is enough, and going on to 500 in the same swipe adds no second lane.
    swipe(200, {275});
    swipe(401, {400});
    EXPECT_EQ(truck->current_lane, 4);
    swipe(200, {276, 500});
    EXPECT_EQ(truck->current_lane, 5);
}

TEST_F(PhoneControls, TwoFingersTogetherFireARocketBetweenThem) {
    engine.input.feed_touch(TouchPhase::began, {600, 400}, 1);
    engine.advance(2 * kStep);
    engine.input.feed_touch(TouchPhase::began, {800, 500}, 2);
    engine.advance(50ms);
    engine.input.feed_touch(TouchPhase::began, {900, 500}, 3);
    // The rocket lands midway: (600 + 800) / 2 = 700 and (400 + 500) / 2 = 450. The third finger,
    // 50ms later, adds no other.
    EXPECT_EQ(truck->rockets, (std::vector{Point{700, 450}}));
}

}  // namespace
}  // namespace pellvane::test
