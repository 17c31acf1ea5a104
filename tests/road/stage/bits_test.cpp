/*
 * Checks what is thrown onto the road: gore, stains and loot. The gore tests throw pieces or kill
 * a walker, let time run and count the pictures left on screen. The stain tests send stains
 * through the saved file into a stage. The loot tests drop collectables near a fixed point and
 * click them or let the truck's fan take them, then read the inventory, which the fake truck fills
 * directly.
 */
#include "fixture.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stain_file.hpp"

namespace pellvane::test {
namespace {

using Gibs = OnTheRoad;

TEST_F(Gibs, StainAtEachLandingThenSettle) {
    halt();
    const auto drop = [&](BitTag tag) {
        // With no velocity or spin the pieces fall straight down, so each lands in its own lane.
        return stage->bits.throw_piece(
            {.image = default_guts()[0], .lane = 4, .at = {800, 100}, .velocity = Point{}, .spin = 0, .tag = tag});
    };
    const BitRef bloody = drop(BitTag::blood_gib);
    const BitRef sticky = drop(BitTag::sticky_bit);
    const BitRef bone = drop(BitTag::bone);
    engine.advance(5s);
    // The blood gib and the sticky bit leave one stain each, the bone none.
    EXPECT_EQ(showing("blood_stain"), 2);
    EXPECT_TRUE(bloody->road_bound && sticky->road_bound && !bone->road_bound);
    EXPECT_EQ(bloody->object->parent(), stage->floor.get());
    EXPECT_NEAR(bloody->box().yMax, stage->lane(4).y, 10);
    EXPECT_EQ(engine.physics.body_count(), 5U + 1);
}

TEST_F(Gibs, OfADeathAllLeaveWithTheRoad) {
    // Counting the whole tree also catches stains, labels or effects that outlive the pieces.
    const std::size_t before = stage->descendant_count();
    spawn(4, 900)->take_damage(DamageAmount::max());
    EXPECT_EQ(showing("guts"), 4);
    // These are the two unique_gibs of walker(), whose paths both contain this text.
    EXPECT_EQ(showing("zombie_piece"), 2);
    EXPECT_EQ(showing("blood_splat"), 1);
    engine.advance(20s);
    EXPECT_TRUE(stage->bits.all().empty());
    EXPECT_EQ(stage->descendant_count(), before);
}

TEST_F(Gibs, AreToysAndSweetsWhenLessGruesome) {
    core.settings.less_gruesome = true;
    halt();
    spawn(4, 600)->take_damage(DamageAmount::max());
    // The same numbers as in an ordinary death: four guts, two unique pieces and one splat, each
    // swapped for a harmless picture.
    EXPECT_EQ(showing("baby_mode"), 4 + 2 + 1);
    EXPECT_FALSE(stage->find("blood"));
    engine.advance(3s);
    EXPECT_EQ(showing("_gfx/effects") + showing("zombie"), 0);
}

TEST_F(Gibs, BurstUnderTheWheelsOnceSettledInTheTrucksLane) {
    for (const int lane : {4, 5}) spawn(lane, 900)->take_damage(DamageAmount::max());
    std::vector<BitRef> pieces = stage->bits.all();
    std::erase_if(pieces, [](const BitRef& bit) { return !bit->squashable; });
    halt();
    // Stopping the road and the pieces lets them settle within the three seconds, which they must
    // do before wheels can burst them.
    for (const BitRef& piece : pieces) piece->object->body()->set_velocity({});
    engine.advance(3s);
    // Pieces of both lanes go to the same wheel, so only their lane number can decide which burst.
    // The truck drives in lane 5.
    for (const BitRef& piece : pieces) piece->object->set_position(truck->wheel_contacts()[1]);
    engine.step();
    for (const BitRef& piece : pieces) EXPECT_EQ(piece->object->removed(), piece->lane == 5);
}

TEST_F(Gibs, ScatterOnlyIntoLanesThatExist) {
    // Scattering from lane 1 reaches one lane to either side, and lane 0 does not exist. Thirty
    // pieces make it very unlikely that lane 1 or 2 stays empty by chance.
    spawn_gibshower(*stage, {.images = default_guts(), .count = 30, .lane = 1, .at = {600, 100}, .scatter = true});
    std::set<int> lanes;
    for (const BitRef& bit : stage->bits.all()) lanes.insert(bit->lane);
    EXPECT_EQ(lanes, (std::set{1, 2}));
}

using Stains = OnTheRoad;

TEST_F(Stains, ComeBackAtTheSameHeightAboveTheFirstLane) {
    stage->bits.lay_stain(kBloodStain, {700, 400});
    // A splat is not written to the file even when bound to the road, so one bit comes back, not
    // two.
    stage->bits.spawn_bit(kBloodSplat, 2)->road_bound = true;
    save_stains(*stage);
    const double first_lane = stage->lane(1).y;
    stage->remove();

    stage = services.new_stage(*view);
    // The first lane lies 20 lower than at saving, so a stain saved at y 400 must return at 420.
    stage->add_lane(first_lane + 20, true);
    load_stains(*stage);
    ASSERT_EQ(stage->bits.all().size(), 1U);
    EXPECT_EQ(stage->bits.all()[0]->object->position(), Point(700, 420));
}

TEST_F(Stains, ThatMakeNoSenseAreSkipped) {
    for (const char* text :
         {"", "{}", "7", R"([null, {"img": 3, "x": 1, "y": 1}, {"img": "_gfx/none.png", "x": 1, "y": 1},
            {"img": "_gfx/../_gfx/effects/blood_stain.png", "x": 1, "y": 1}, {"img": "_gfx/effects/blood.pex", "x": 1, "y": 1},
            {"img": "/etc/passwd", "x": 1, "y": 1}, {"img": "_gfx/effects/blood_stain.png", "x": "1", "y": 1},
            {"img": "_gfx/effects/blood_stain.png", "x": 1, "y": 1e300}])"}) {
        engine.files.write(Folder::documents, file_save_stage, text);
        // Bad entries are dropped quietly: expected_errors stays 0, so a logged error would fail
        // the test in TearDown.
        load_stains(*stage);
        EXPECT_TRUE(stage->bits.all().empty()) << text;
    }
}

class Loot : public OnTheRoad {
protected:
    Ref<DisplayObject> drop(DeathBit what = meat_drop("asadameat"), int count = 1) {
        // Equal bounds of the drop rate make the number exact. With a count above 1 the returned
        // object is just one of the drops.
        stage->drops.create_collectable_bits(
            {.at = {800, 300}, .lane = 4, .death_bits = {std::move(what)}, .drop_rate = {count, count}});
        return stage->find("drop");
    }
};

TEST_F(Loot, IsCollectedByAClickThatDoesNotShoot) {
    const auto steak = drop();
    engine.advance(300ms);
    // A click 49 to the side still collects, so the target is wider than a precise hit on the
    // centre.
    click(engine, steak->position() + Point{49, 0});
    EXPECT_EQ(core.inv.getItemCount("asadameat"), 1);
    EXPECT_EQ(truck->noted["shot"], 0);
    // The steak is still flying to its icon here; a second click must not book it again.
    click(engine, steak->position());
    EXPECT_EQ(core.inv.getItemCount("asadameat"), 1);
    EXPECT_TRUE(until([&] { return steak->removed(); }, 1s));
}

TEST_F(Loot, CollectedTogetherIsAnnouncedOnce) {
    const int earned = core.inv.getItem<Statistics>()->taco_cash;
    drop({"cash", {LootCategory::cash, "cash"}}, 3);
    // One click near the drop point takes all three coins, which must share one label and one
    // sound.
    click(engine, {830, 290});
    engine.step();
    EXPECT_EQ(showing("+3 " + game.kit.strings.getString("#cash_name")), 1);
    EXPECT_EQ(sounds.size(), 1U);
    EXPECT_EQ(core.inv.getItem<Statistics>()->taco_cash, earned + 3);
}

TEST_F(Loot, LyingOnItsTargetStillArrives) {
    const auto coin = drop({"cash", {LootCategory::cash, "cash"}});
    // The way to the icon now has length zero. Dividing by that length would give NaN, and a coin
    // at NaN would never arrive.
    coin->set_position(*truck->get_hud_icon_location(LootCategory::cash));
    click(engine, coin->position());
    EXPECT_TRUE(until([&] { return coin->removed(); }, 1s));
    EXPECT_FALSE(std::isnan(coin->x));
}

TEST_F(Loot, GoesIntoTheFanExceptWhenTheTutorialWaitsForATap) {
    truck->fan = Point{300, 300};
    drop();
    // The fan collects at once, before any time has passed.
    EXPECT_EQ(core.inv.getItemCount("asadameat"), 1);
    engine.advance(1s);

    core.inv.ensure<Ftue>()->enabled = true;
    // At step 3 the lesson waits for a tap, so the fan must leave the steak lying.
    core.inv.ensure<ActionFtue>()->current_step = 3;
    std::vector<std::string> actions;
    // Takes the place of the run's own handler: it records the action and pauses the stage, and
    // the steak must still be clickable in that pause.
    stage->run.doStepAction = [&](std::string_view action) {
        actions.emplace_back(action);
        stage->pause();
    };
    const auto steak = drop();
    engine.advance(1s);
    EXPECT_EQ(actions, std::vector<std::string>{"on_monster_kill"});
    EXPECT_EQ(showing("yellow-arrow"), 1);
    click(engine, steak->position());
    EXPECT_EQ(actions.back(), "on_bit_collect");
    EXPECT_EQ(showing("yellow-arrow"), 0);
}

TEST_F(Loot, DoesNotGlowForAWreck) {
    const std::string& picture = picture_of(meat_drop("asadameat"));
    drop();
    EXPECT_EQ(showing(picture), 2);
    stage->drops.remove_bit_glow();
    truck->destroyed = true;
    drop();
    engine.advance(100ms);
    // One drop shows its picture twice, as itself and as its glow. Removing the glow leaves 1, and
    // the drop for the wreck adds 1 without a glow, which makes 2 again.
    EXPECT_EQ(showing(picture), 2);
}

}  // namespace
}  // namespace pellvane::test
