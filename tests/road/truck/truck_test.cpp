/*
 * Checks the player's truck and other vehicles from their records through fitting, driving and
 * shooting to damage and wrecks. Most tests prepare the saved truck and the inventory, then call
 * set_out, which replaces any earlier truck and rebuilds its stats, display and physics from that
 * save. What the truck loses is written back, so a second set_out shows what persists. Time moves
 * only through engine.advance or step, and TearDown compares logged errors with expected_errors,
 * so tests that provoke errors must set it.
 */
#include "core/catalogue.hpp"
#include "core/unlockables.hpp"
#include "fixture.hpp"
#include "road/truck/truck_animations.hpp"

namespace pellvane::test {
namespace {

using Ids = std::vector<std::string>;

// Records and fittings.

TEST_F(TruckTest, EveryModelHasAllItsPicturesAndSounds) {
    // Guards against a short or empty list, with which the loop below would pass without testing
    // much.
    ASSERT_EQ(trucks().size(), 13u);
    for (const TruckData& data : trucks()) {
        for (const bool in_town : {false, true}) {
            // Models without a driver are not built for the town.
            if (in_town && !data.draw_driver) continue;
            const Owned<Truck> built =
                view->add<Truck>(game.stage, data, TruckOptions{.in_town = in_town, .weapon = data.weapon});
            // The whole catalogue is offered, including items that are not truck parts; those must
            // be passed over without an error.
            for (const ItemDefinition& item : catalogue().all()) built->upgrades.add_upgrade(item.id);
            EXPECT_EQ(built->gun.weapon() != nullptr, data.draw_driver) << data.truck_id;
        }
        for (const WreckSet& set : data.death_data) {
            // The result is not looked at, so a missing picture has to show through the error
            // count that TearDown checks.
            for (const WreckPiece& piece : set) engine.assets.picture(piece.image);
        }
        for (const std::string& mark : data.damage_decals) engine.assets.picture(mark);
        EXPECT_TRUE(Sounds::knows(data.arrive) && Sounds::knows(data.arrivefast)) << data.truck_id;
    }
}

TEST_F(TruckTest, TheDriverKnowsHisGesturesInTheirOrder) {
    struct Gesture {
        std::string name;
        std::size_t frames;
        int passes;
    };
    const auto expect = [](const AnimationRecord& record, const std::vector<Gesture>& gestures) {
        // The assertion leaves just this lambda, but that is enough to keep the loop from indexing
        // past a shorter list.
        ASSERT_EQ(record.animations.size(), gestures.size());
        for (std::size_t i = 0; i < gestures.size(); ++i) {
            const Sequence& sequence = record.animations[i];
            // Compared by index, so an inserted or moved gesture fails here even if its name still
            // exists.
            EXPECT_EQ(sequence.name, gestures[i].name);
            EXPECT_EQ(sequence.frames.size(), gestures[i].frames) << sequence.name;
            EXPECT_EQ(sequence.loopCount, gestures[i].passes) << sequence.name;
        }
    };
    expect(road_driver_animations(), {{"normal", 1, kForever},
                                      {"cthulhu", 19, 1},
                                      {"eating", 11, 1},
                                      {"fall_back", 16, 1},
                                      {"scratch_head", 21, 1},
                                      {"scratch_chin", 17, 1},
                                      {"slam_fist", 8, kForever},
                                      {"point", 19, 1},
                                      {"stretch", 11, 1}});
    expect(town_driver_animations(), {{"to_back", 14, 1},
                                      {"normal", 1, kForever},
                                      {"cthulhu", 35, 1},
                                      {"eating", 11, 2},
                                      {"fall_back", 31, 1},
                                      {"fall_to_back", 8, 1},
                                      {"scratch_head", 21, 1},
                                      {"scratch_chin", 17, 1},
                                      {"slam_fist", 9, 1},
                                      {"point", 19, 1},
                                      {"stretch", 11, 1}});
}

TEST_F(TruckTest, ASnapshotKeepsItsGunAndItsHands) {
    const auto before = core.messages.debug_get_listener_count<msg::WeaponRefresh>();
    const Owned<Snapshot> picture = new_truck_snapshot(game.stage, *view, get_current_truck_data(core));
    // A live truck listens for weapon changes. A snapshot must not, or a later change of gun would
    // alter a picture already taken.
    EXPECT_EQ(core.messages.debug_get_listener_count<msg::WeaponRefresh>(), before);
}

TEST_F(TruckTest, ANewPanelKeepsTheDamageButNeverKills) {
    struct Case {
        Ids parts;
        int health;
        const char* panel;
        int expected;
    };
    // The difference between the old and new maximum is added to the health. 800 bare becomes
    // 10800, as the heavy panel adds 10000; light to medium adds 3500 to 3500. Going from heavy to
    // light with 500 left would fall below zero, so it stops at 1.
    for (const Case& c : {Case{{}, 800, "panel-heavy", 10800}, Case{{"panel-light"}, 3500, "panel-medium", 7000},
                          Case{{"panel-heavy", "panel-light"}, 500, "panel-light", 1}}) {
        saved->parts = c.parts;
        inv.setItemCount("health", c.health);
        set_truck_plating(core, c.panel);
        // The new panel replaces whatever panels were saved, even two at once.
        EXPECT_EQ(saved->parts, Ids{c.panel});
        EXPECT_EQ(inv.getWholeCount("health"), c.expected);
    }
}

TEST_F(TruckTest, UnknownIdsFallBackOrChangeNothing) {
    saved->type = "truck-hover";
    set_current_truck_weapon(core, "spoon");
    set_truck_plating(core, "meatfan");
    set_out();
    EXPECT_EQ(truck->data.truck_id, initial_truck);
    EXPECT_EQ(truck->gun.weapon()->id, "m16");
    EXPECT_TRUE(saved->parts.empty());
    // One error each for the unknown truck, gun and panel. The truck falls back to the initial
    // model, the gun stays as it was and no part is saved.
    expected_errors = 3;
}

TEST_F(TruckTest, PartsAreFittedOnceAndComeOffWhole) {
    set_out();
    const std::size_t bare = truck->descendant_count();
    const Ids parts{"wammerflammer", "rocketlauncher", "supercharger", "steeltires"};
    for (const std::string& id : parts) truck->upgrades.add_upgrade(id);
    // A part already fitted, a panel, an item that is no part and an unknown id must change
    // nothing and log nothing.
    for (const char* id : {"wammerflammer", "panel-light", "cheese", "nonsense"}) truck->upgrades.add_upgrade(id);

    EXPECT_EQ(truck->upgrades.fitted(), parts);
    // Just the parts that bring armour join this queue, in the order they were fitted.
    EXPECT_EQ(truck->upgrades.armor_queue, (Ids{"wammerflammer", "steeltires"}));
    EXPECT_EQ(truck->upgrades.get_conflicting_upgrades("monsterscoop"), (Ids{"wammerflammer", "supercharger"}));
    EXPECT_EQ(truck->wheels.front().sequence(), "armored_forward");
    EXPECT_TRUE(shows("missile_launcher_empty"));

    for (const std::string& id : parts) truck->upgrades.remove_upgrade(id);
    // Equal counts show that removing a part takes its pictures and helpers with it, not just its
    // entry in the list.
    EXPECT_EQ(truck->descendant_count(), bare);
    EXPECT_EQ(truck->wheels.front().sequence(), "normal_forward");
}

TEST_F(TruckTest, StickersKeepTheirPlacesAndOnlyRealOnesAreShown) {
    const std::string skull = unlockable_data().find("skull-gold")->decal_path();
    const std::string panda = unlockable_data().find("pinata-panda")->decal_path();
    // The first id matches no known sticker and must be skipped, not loaded as a path. The skull
    // has a saved position with a number that may fit no place.
    core.player_data.custom_decals = {.ids = {"../secret.png", skull}, .positions = {std::nullopt, {{.i = 9}}}};
    set_out();
    truck->decals.apply_decal(panda);
    // The skull from the save and the panda just applied.
    EXPECT_EQ(truck->decals.sticker_count(), 2);

    const auto panda_spot = spots_of(panda);
    truck->decals.remove_decal(skull);
    EXPECT_FALSE(shows(skull));
    // Removing one sticker must not shift the others into its place.
    EXPECT_EQ(spots_of(panda), panda_spot);

    // The panda was added last, so back() is its position. A saved offset this large must still be
    // drawn on the truck.
    core.player_data.custom_decals.positions.back() = DecalPosition{.x = 1e6};
    set_out();
    const auto redrawn = spots_of(panda);
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_LT(std::abs(redrawn[0].x), truck->chassis_width());
}

TEST_F(TruckTest, AMarkOnTheHatchSlidesAwayWithTheShutter) {
    // Saved positions decide where the next two marks go, which puts just one of them on the
    // hatch.
    inv.ensure<DamageDecalPositions>()->positions = {{.x = 0.5, .y = 0.5, .rect_i = 2}, {.rect_i = 1}};
    truck = add_current_truck(game.stage, *view, true);
    truck->y = 400;
    truck->decals.apply_damage_decal(false);
    truck->decals.apply_damage_decal(false);
    EXPECT_EQ(spots_of("truck_damage").size(), 2u);
    // Opening takes 200ms, so at 250ms the shutter has carried its mark out of sight while the
    // other stays.
    truck->hatch->open_shutter(200ms);
    engine.advance(250ms);
    EXPECT_EQ(spots_of("truck_damage").size(), 1u);
}

// Driving.

TEST_F(TruckTest, ItBobsUntilItStops) {
    set_out();
    // set_out has already begun the drive, so this second begin must not upset the bobbing.
    truck->begin();
    engine.advance(150ms);
    // One bob lasts 300ms: four pixels up at 150ms and back down at 300.
    EXPECT_NEAR(truck->look.chassis_group->y, -4, 0.2);
    engine.advance(150ms);
    EXPECT_NEAR(truck->look.chassis_group->y, 0, 0.2);
    truck->stop();
    engine.advance(150ms);
    EXPECT_NEAR(truck->look.chassis_group->y, 0, 0.2);
    EXPECT_FALSE(truck->wheels.front().playing());
}

TEST_F(TruckTest, AWheelEasingEndsOnceAndHandsOnItsSpeed) {
    set_out();
    int done = 0;
    // Just short of the 500ms the callback has not run, and long after it has run exactly once.
    // The wheels then keep the final speed of 0.75.
    truck->wheels.change_wheel_speed(
        {.time = 500ms, .initialSpeed = 0.25, .speed = 0.75, .on_complete = [&] { ++done; }});
    engine.advance(450ms);
    EXPECT_EQ(done, 0);
    engine.advance(1s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(truck->wheels.back().timeScale, 0.75);
}

TEST_F(TruckTest, ALaneChangeGlidesAndSkidsAndASecondReplacesIt) {
    set_out();
    // The callback fails the test if it runs: the second change below replaces this one, so its
    // end must not be reported.
    EXPECT_TRUE(truck->shift_lane(-1, [] { ADD_FAILURE(); }));
    // The lane number changes at once, while the truck's y follows during the glide.
    EXPECT_EQ(truck->current_lane, 4);
    engine.advance(200ms);
    // Both tyres mark the road, as the back one's marks are soon carried off the screen's edge.
    const auto marks = spots_of("simpleskid_up");
    // The midpoint tells the front wheel's marks from the back wheel's.
    const double between_wheels = (truck->wheels.front().x + truck->wheels.back().x) / 2;
    EXPECT_TRUE(std::ranges::any_of(marks, [&](Point mark) { return mark.x > between_wheels; }));
    EXPECT_TRUE(std::ranges::any_of(marks, [&](Point mark) { return mark.x < between_wheels; }));
    EXPECT_TRUE(truck->shift_lane_down());
    // The glide starts afresh from where the second change caught the truck. It is still under way
    // after 450ms and exactly on the lane at 520.
    engine.advance(450ms);
    EXPECT_NE(truck->y, stage->lane(5).y);
    engine.advance(70ms);
    EXPECT_EQ(truck->y, stage->lane(5).y);
    // The tyres scrub on a moment in the new lane, then stop.
    EXPECT_TRUE(truck->skid.active());
    engine.advance(300ms);
    EXPECT_FALSE(truck->skid.active());

    truck->empty = true;
    // An empty truck refuses to change lanes.
    EXPECT_FALSE(truck->shift_lane_up());
}

// The truck rides at the screen's left edge, so what it lays behind it is soon carried off, and in a swerve down its
// body slides over what its tyres have laid: either way some marks must show whole beside it.
TEST_F(TruckTest, ASwerveEitherWayLeavesMarksInSight) {
    for (const int way : {-1, 1}) {
        set_out();
        // Both swerves use the same stage, so marks left by the first would otherwise let the
        // second pass.
        for (const BitRef& bit : stage->bits.all()) bit->object->remove();
        ASSERT_TRUE(truck->shift_lane(way)) << way;
        bool seen = false;
        // Looks every 100ms for up to a second, since one late look could miss marks already
        // carried off.
        for (int step = 0; step < 10 && !seen; ++step) {
            engine.advance(100ms);
            seen = shows_beside_truck("simpleskid_up");
        }
        EXPECT_TRUE(seen) << way;
    }
}

TEST_F(TruckTest, SwervingIntoSomethingImpassableHurts) {
    set_out();
    // The crate stands in the lane below, beside the truck. The swerve is refused and costs 100 of
    // 1000 health, but the way up stays open.
    crate(6, 100)->impassable = true;
    EXPECT_FALSE(truck->shift_lane_down());
    EXPECT_EQ(truck->current_lane, 5);
    EXPECT_EQ(truck->vitals.health(), 900);
    EXPECT_TRUE(truck->shift_lane_up());
}

TEST_F(TruckTest, AKnockedTruckCreepsBackFromEitherSide) {
    set_out();
    for (const double start : {5.0, 70.0}) {
        truck->x = start;
        truck->apply_hit_knockback();
        engine.advance(750ms);
        // The knock moves the truck 30 to the left, and after 750ms it has made up 10 towards
        // zero. From 5 it goes to -25 and back to -15; from 70 to 40 and then 30.
        EXPECT_NEAR(std::abs(truck->x), std::abs(start - 30) - 10, 0.5);
        engine.advance(2s);
        EXPECT_EQ(truck->x, 0);
    }
}

TEST_F(TruckTest, TheWobbleLeavesItsMiddleAndItsPlaceAlone) {
    set_out();
    // Stopped first, because the bobbing would move the middle that is measured here.
    truck->stop();
    const Point middle = truck->content_bounds().centre();
    const Point front = truck->get_front();
    truck->distort(true);
    engine.advance(200ms);
    EXPECT_LT(truck->xScale, 1);
    // The picture narrows about its own middle. Scaling about the truck's origin would shift it.
    EXPECT_NEAR((truck->content_bounds().centre() - middle).length(), 0, 1);
    truck->distort(false);
    engine.advance(300ms);
    EXPECT_EQ(truck->xScale, 1);
    // Compared exactly, so the wobble must undo its shift fully and not leave a small remainder.
    EXPECT_EQ(truck->get_front(), front);
}

// Weapons.

TEST_F(TruckTest, EveryGunHurtsWhatItIsAimedAt) {
    for (const char* gun :
         {"m16", "shotgun", "tommygun", "uzi", "rpg", "ak47", "bazooka", "supershotgun", "thompson", "grenade"}) {
        set_current_truck_weapon(core, gun);
        set_out();
        const auto target = crate(5, 500);
        // A click presses and releases, so the gun must also have stopped by the end of the two
        // seconds.
        pilot.click(target->hit_box().centre());
        engine.advance(2s);
        EXPECT_LT(target->health, target->max_health) << gun;
        EXPECT_FALSE(truck->gun.firing()) << gun;
        // Clears the road, or the next gun could hit this crate instead of its own.
        target->take_damage(DamageAmount::max());
    }
}

TEST_F(TruckTest, HeldFireRepeatsAndSurvivesBeingOvertaken) {
    set_out();
    int shots = 0;
    stage->run.doStepAction = [&](std::string_view action) { shots += action == "do_fire_gun"; };
    ASSERT_TRUE(truck->begin_shot({400, 300}));
    // Two and a half intervals hold three shots: one at once and one after each full interval.
    engine.advance(truck->gun.weapon()->rate * 2.5);
    EXPECT_EQ(shots, 3);

    // Moves the truck past the point it is aiming at, which silences the gun while the trigger is
    // still held.
    truck->x = 300;
    engine.advance(1s);
    EXPECT_EQ(shots, 3);
    EXPECT_TRUE(truck->begin_shot({900, 300}));
    truck->end_shot();
    engine.advance(1s);
    // The shot at a point ahead leaves at once, and releasing straight after it stops any more, so
    // the total is four.
    EXPECT_EQ(shots, 4);
}

TEST_F(TruckTest, TheGunFollowsTheFullAutoOption) {
    set_current_truck_weapon(core, "shotgun");
    set_out();
    ASSERT_TRUE(truck->begin_shot({900, 300}));
    core.settings.full_auto = false;
    // The changed option takes effect with this message. The trigger is still held, but the gun
    // must fall silent because it is no longer automatic.
    core.messages.send_message<msg::WeaponRefresh>();
    engine.advance(2s);
    EXPECT_FALSE(truck->automatic);
    EXPECT_FALSE(truck->gun.firing());
}

TEST_F(TruckTest, TheOptionsNeitherJamTheTriggerNorCutTheNextBurstShort) {
    set_out();
    ASSERT_TRUE(truck->begin_shot({900, 300}));
    truck->pause();
    // The refresh arrives while the truck is paused in mid burst. After resuming, the old burst
    // must not go on by itself.
    core.messages.send_message<msg::WeaponRefresh>();
    truck->resume();
    engine.advance(1s);
    EXPECT_FALSE(truck->gun.firing());

    // Stands for a stop request left over from an earlier burst; a new shot has to clear it or it
    // would end early.
    truck->gun.stop_firing = true;
    ASSERT_TRUE(truck->begin_shot({900, 300}));
    engine.advance(1s);
    EXPECT_TRUE(truck->gun.firing());
}

TEST_F(TruckTest, TheLastRocketEmptiesTheLauncher) {
    inv.setItemCount("rockets", 1);
    set_out_with({"rocketlauncher"});
    const Point ground = stage->ground_bounds.centre();
    // A target on the very top edge of the ground is refused, and so is one during the credits.
    // Neither may use up the rocket.
    truck->fire_missile({ground.x, stage->ground_bounds.yMin});
    stage->run.do_credits = true;
    truck->fire_missile(ground);
    EXPECT_EQ(reading(HudKey::rockets), "1/10");

    stage->run.do_credits = false;
    truck->fire_missile(ground);
    // The second call finds no rocket, and the count must stay at zero instead of going below.
    truck->fire_missile(ground);
    EXPECT_EQ(reading(HudKey::rockets), "0/10");
    EXPECT_TRUE(shows("missile_launcher_empty"));
}

TEST_F(TruckTest, TheHammerWearsOutOnWhatItKills) {
    inv.addItem("wammerflammer");
    // Set before the truck goes out, since its armor is read from the inventory then.
    inv.getItem("wammerflammer")->current_armor = 150;
    set_out_with({"wammerflammer"});
    // One kill costs 80: 150 falls to 70, and the second kill would take it to -10 but stops at 0.
    for (const int armor_left : {70, 0}) {
        const auto victim = crate(5, truck->get_front().x + 60);
        engine.advance(700ms);
        EXPECT_TRUE(victim->dead);
        EXPECT_EQ(truck->vitals.armor(), armor_left);
    }
    // Once worn out, the hammer leaves the saved parts, and the armor icon goes with it.
    EXPECT_TRUE(saved->parts.empty());
    EXPECT_FALSE(hud.get_hud_icon(HudKey::armor));
}

TEST_F(TruckTest, TheScoopShovesCreaturesAndSmashesObstacles) {
    set_out_with({"monsterscoop"});
    const double reach = truck->get_front().x + 20;
    const auto creature = crate(5, reach);
    const auto obstacle = crate(5, reach);
    const auto flier = crate(5, reach);
    // Sets both flags in one go; the three crates differ in nothing else and stand in the same
    // place.
    obstacle->grounded = flier->airborne = true;
    engine.advance(100ms);
    // The shove may go to either neighbouring lane, and it costs the creature between 100 and 200.
    EXPECT_TRUE(creature->shifting_to == 4 || creature->shifting_to == 6);
    EXPECT_NEAR(creature->max_health - creature->health, 150, 50);
    EXPECT_TRUE(obstacle->dead);
    EXPECT_EQ(flier->health, flier->max_health);
}

TEST_F(TruckTest, TheScoopGrindsWhatItCannotShoveInATown) {
    // The old stage must go first, because a second one is refused while it stands.
    stage.discard();
    stage = game.stage.new_stage(*view);
    add_town_lanes(*stage, 500);
    saved->parts = {"monsterscoop"};
    truck = add_current_truck(game.stage, *view, true);
    stage->add_truck(*truck, 2);
    const auto creature = crate(2, truck->get_front().x + 20);
    engine.advance(100ms);
    EXPECT_EQ(creature->lane, 2);
    // The creature stays within reach in its lane and is hurt again and again, so 100ms cost it
    // far more than the 200 that a single shove can.
    EXPECT_GT(creature->max_health - creature->health, 400);
}

// Harm.

TEST_F(TruckTest, SharesRoundDownAndOneIsOnePoint) {
    set_out();
    // Amounts below one are shares of 1000 health: 0.0579 is 57.9 and costs 57, and 0.29 must cost
    // the full 290. An amount of 1.0 is one point, not everything.
    for (const auto& [amount, cost] : {std::pair{0.0, 0}, {1.0, 1}, {0.0579, 57}, {0.29, 290}}) {
        const int before = truck->vitals.health();
        truck->take_damage(amount);
        EXPECT_EQ(before - truck->vitals.health(), cost) << amount;
    }
    // 1000 less 0, 1, 57 and 290 leaves 652.
    EXPECT_EQ(reading(HudKey::health), "652");
    truck->invulnerable = true;
    truck->take_damage(DamageAmount::max());
    EXPECT_FALSE(truck->destroyed);
}

TEST_F(TruckTest, ArmourIsUsedUpInTheOrderFitted) {
    const int shield = catalogue().at("steelshield").stats.armor;
    const int tires = catalogue().at("steeltires").stats.armor;
    set_out_with({"steelshield", "steeltires"});
    // Ten points more than the shield holds. They pass to the tires, not to the health, and the
    // broken shield leaves both the save and the inventory.
    truck->take_damage(shield + 10);
    EXPECT_EQ(saved->parts, Ids{"steeltires"});
    EXPECT_FALSE(inv.getItem("steelshield"));
    EXPECT_EQ(truck->vitals.health(), 1000);

    set_out();
    // The worn armour was saved, so a fresh truck starts with the ten points still missing.
    EXPECT_EQ(truck->vitals.armor(), tires - 10);
    truck->take_damage(tires + 15);
    EXPECT_EQ(truck->wheels.tire_type(), "normal");
    EXPECT_EQ(inv.getWholeCount("armor"), 0);
    // The tires had tires - 10 left, so a hit of tires + 15 leaves 25 over, and 1000 - 25 = 975.
    EXPECT_EQ(inv.getWholeCount("health"), 975);
    EXPECT_FALSE(hud.get_hud_icon(HudKey::armor));
}

TEST_F(TruckTest, ArmourThatCannotBeHadCountsForNothing) {
    const int shield = catalogue().at("steelshield").stats.armor;
    saved->parts = {"steelshield"};
    // Built without set_out, so that the queue can be altered before init_stats adds it up.
    truck = add_current_truck(game.stage, *view);
    truck->upgrades.armor_queue.insert(truck->upgrades.armor_queue.begin(), "tinfoil");
    truck->init_stats();
    EXPECT_EQ(truck->vitals.armor(), shield);
    EXPECT_EQ(truck->stats.max_armor, shield);
    EXPECT_EQ(sandbox.logged("Unable to initialize armor for armored item: tinfoil"), 1);
    truck->take_damage(10);
    // The unknown part heads the queue, yet the damage must get past it to the shield.
    EXPECT_EQ(truck->vitals.armor(), shield - 10);
    expected_errors = 2;  // The inventory, too, knows no such item.
}

TEST_F(TruckTest, MarksAppearAtTheirThresholdsAndReturnInTheSamePlaces) {
    set_out();
    truck->take_damage(49, {.no_shake = true});
    EXPECT_EQ(truck->decals.damage_count(), 0);
    // 49 points leave no mark; together with these 551 the loss is 600, which shows eight.
    truck->take_damage(551, {.no_shake = true});
    const auto spots = spots_of("truck_damage");
    EXPECT_EQ(spots.size(), 8u);
    set_out();
    EXPECT_EQ(spots_of("truck_damage"), spots);

    // A saved picture number or offset may be out of range. These four entries are also fewer than
    // the eight marks due, so the rest must be given new places.
    inv.getItem<DamageDecalPositions>()->positions = {{.img = 99}, {.rect_i = 0}, {.x = 1e6}, {.y = 1e6}};
    set_out();
    const auto redrawn = spots_of("truck_damage");
    EXPECT_EQ(redrawn.size(), 8u);
    for (const Point spot : redrawn) EXPECT_LT(std::max(std::abs(spot.x), std::abs(spot.y)), truck->chassis_width());
}

TEST_F(TruckTest, OtherVehiclesLeaveThePlayersSaveAlone) {
    inv.setItemCount("armor", 300);
    const auto gang =
        view->add<Truck>(game.stage, *get_truck_data(kScavengerTruck), TruckOptions{.kind = TruckKind::scavenger_boss});
    gang->init_stats();
    gang->take_damage(980);
    EXPECT_EQ(gang->decals.damage_count(), 9);
    // The gang's nine marks must not create the save record in which the player's marks are kept.
    EXPECT_FALSE(inv.getItem<DamageDecalPositions>());
    EXPECT_EQ(inv.getWholeCount("armor"), 300);
    EXPECT_EQ(inv.getWholeCount("health"), 1000);
}

TEST_F(TruckTest, TheCopCarsStagesComeAgainAfterARestart) {
    const auto car = view->add<Truck>(game.stage, *get_truck_data(kCopCar), TruckOptions{.kind = TruckKind::cop_car});
    car->init_stats();
    int stages = 0;
    car->next_stage = [&] { ++stages; };
    car->vitals.restart_with(5000);
    car->take_damage(1499);
    // After 1499 points no stage has come. The next hit takes the loss to 3000 and crosses two
    // thresholds at once, so next_stage has to run twice within it.
    EXPECT_EQ(stages, 0);
    car->take_damage(1501);
    EXPECT_EQ(stages, 2);
}

TEST_F(TruckTest, AWreckIsItsPiecesAndTheyOutliveTheTruck) {
    inv.setItemCount("propane", 50);
    set_out_with({"flamethrower", "meatfan"});
    truck->upgrades.toggle_upgrade(kFlamethrower);
    // The trigger and the flame are both on when the truck dies, so the wreck must shut them off.
    truck->begin_shot({900, 300});
    truck->take_damage(1200, "#first");
    truck->take_damage(DamageAmount::max(), "#second");
    EXPECT_TRUE(truck->destroyed);
    // The first blow already kills, so the second must neither change the killer nor push the
    // health below zero.
    EXPECT_EQ(truck->vitals.killer(), "#first");
    EXPECT_EQ(inv.getWholeCount("health"), 0);
    EXPECT_FALSE(truck->upgrades.flame_lit());
    EXPECT_FALSE(truck->get_bit_magnet());
    EXPECT_FALSE(shows("pvln_truck_family"));
    EXPECT_GE(truck->wheels.front().body()->velocity().x, 210) << "the propane triples the blast";

    engine.advance(300ms);
    const auto boxes = truck->get_hitbox();
    ASSERT_EQ(boxes.size(), 2u);
    // The broken truck has two hitboxes, and a point inside one must lead to the piece that the
    // box was taken from.
    for (const Bounds& box : boxes) EXPECT_EQ(truck->get_target_object(Point(box.xMax, 0)).content_bounds(), box);

    const auto piece = truck->wreck.pieces().front();
    truck.discard();
    engine.advance(2s);
    EXPECT_TRUE(piece.alive());
}

// The truck rides at the screen's left edge, so a wreck whose pieces went backwards would leave the screen.
TEST_F(TruckTest, TheWesternsWreckStaysOnTheScreenWhicheverWayItBreaks) {
    saved->type = "truck-western";
    std::set<std::string> ways;
    // How the truck breaks is left to chance, so it is wrecked until both ways have come up,
    // twenty times at most.
    for (int wreck = 0; wreck < 20 && ways.size() < 2; ++wreck) {
        // The last wreck left the saved health at zero, so it is filled up before the next start.
        inv.setItemCount("health", 1500);
        set_out();
        truck->take_damage(DamageAmount::max(), "#test");
        engine.advance(2s);
        // The first piece's picture tells the two ways apart.
        ways.insert(truck->wreck.pieces().front()->path());
        for (const auto& piece : truck->wreck.pieces()) {
            const Bounds box = piece->content_bounds();
            EXPECT_GE(box.xMin, 0) << piece->path();
            EXPECT_LE(box.xMax, core.env.W) << piece->path();
        }
    }
    EXPECT_EQ(ways.size(), 2u) << "it loses its roof or breaks in two";
}

TEST_F(TruckTest, RemovalInTheThickOfThingsLeavesNothingBehind) {
    engine.step();
    // Counted before the truck sets out, so an equal count at the end means that its bodies are
    // gone.
    const auto bodies = engine.physics.body_count();
    set_out_with({"wammerflammer"});
    crate(5, truck->get_front().x + 60);
    engine.step();
    controller.begin_consume_fuel();
    truck->begin_shot({900, 100});
    truck->shift_lane_up();
    // This easing is cut off by the removal, so its callback must not run in the three seconds
    // that follow.
    truck->wheels.change_wheel_speed({.on_complete = [] { ADD_FAILURE(); }});
    truck.discard();
    engine.advance(3s);
    EXPECT_EQ(engine.physics.body_count(), bodies);
    // No time passes between starting the fuel and the removal, so a loss here would mean that the
    // truck's fuel use outlived it.
    EXPECT_EQ(inv.getItemCount("gas"), 3);
    EXPECT_EQ(core.messages.debug_get_listener_count<msg::WeaponRefresh>(), 0);
}

}  // namespace
}  // namespace pellvane::test
