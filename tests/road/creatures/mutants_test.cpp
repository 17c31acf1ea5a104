/*
 * Checks how creatures attack, die and clean up after themselves, by placing them at chosen lanes
 * and distances from a real truck and letting the engine's clock run. Timing is probed from
 * outside, through sprite frames, sequence names and the number of images showing, while harm is
 * read from the truck's health. Where chance decides, a test places many creatures or accepts a
 * range. The last test mixes many kinds at random and then requires the stage to be empty again.
 */
#include "road/creatures/ant_spawn.hpp"
#include "road/creatures/fixture.hpp"

namespace pellvane::test {
namespace {

using Mutants = AmongCreatures;

TEST_F(Mutants, LandTheirBlowsOnTheRightFrames) {
    struct Case {
        std::string kind;
        std::size_t blows;
        int least, most;
        bool before_last_frame;
    };
    halt();
    for (const Case& c : {Case{"doommonster", 1, 300, 500, false}, Case{"mutatedhuman", 1, 30, 50, true},
                          Case{"puncher", 2, 17, 20, true}}) {
        SCOPED_TRACE(c.kind);
        const auto mutant = meet(c.kind, 4, 500);
        // The attack is cut in two at the moment its last frame appears: early holds the blows up
        // to then, late those until the animation stops. A creature must land its full count in
        // one part and nothing in the other.
        const auto early = blows_until(
            [&] { return mutant->attacking && mutant->sprite->frame_number() == mutant->sprite->frame_count(); });
        const auto late = blows_until([&] { return !mutant->sprite->playing(); });
        EXPECT_EQ(early.size(), c.before_last_frame ? c.blows : 0);
        EXPECT_EQ(late.size(), c.before_last_frame ? 0 : c.blows);
        for (const int blow : c.before_last_frame ? early : late) EXPECT_TRUE(between(blow, c.least, c.most));
        mutant->remove();
    }
}

TEST_F(Mutants, SomeHelltainsCutTowardsTheTruck) {
    player->current_lane = 4;
    std::vector<Ref<Entity>> lions;
    for (int i = 0; i < 20; ++i) lions.push_back(meet("helltain", 6, 950));
    engine.advance(600ms);
    std::set<int> lanes;
    for (const auto& lion : lions) lanes.insert(lion->lane);
    // Both lanes must occur among the twenty: at least one has cut across to lane 5 and at least
    // one has stayed in lane 6, so neither a rule that moves them all nor one that moves none
    // would pass.
    EXPECT_EQ(lanes, (std::set{5, 6}));
}

TEST_F(Mutants, ABearGrowsOnlyWhileTheTruckHasGas) {
    halt();
    const auto bear = meet("bear", 4, 1000);
    player->empty = true;
    engine.advance(2500ms);
    EXPECT_EQ(bear->sprite->sequence(), "stage1");
    player->empty = false;
    engine.advance(450ms);
    // The hit falls while the bear is due to grow, and must not cost it the next stage: 100 ms
    // later it has to be in stage2 all the same.
    bear->take_damage(1);
    engine.advance(100ms);
    EXPECT_EQ(bear->sprite->sequence(), "stage2");
    engine.advance(6s);
    EXPECT_EQ(bear->sprite->sequence(), "stage3");
    EXPECT_NEAR(bear->image->xScale, 1.1, 1e-6);
}

TEST_F(Mutants, ABearLaughsAtAWreck) {
    halt();
    const auto bear = meet("bear", 4, 1100);
    player->destroyed = true;
    engine.advance(4s);
    EXPECT_TRUE(until([&] { return bear->sprite->sequence().starts_with("hit_") && !bear->sprite->playing(); }, 1s));
    EXPECT_TRUE(until([&] { return bear->sprite->sequence().starts_with("stage"); }, 1s));
}

TEST_F(Mutants, ABearsBlastSetsOffTheNext) {
    const auto first = meet("bear", 4, 800);
    const auto second = meet("bear", 5, 1000);
    const auto beyond = meet("doommonster", 5, 1250);
    second->health = 200;
    first->take_damage(DamageAmount::max());
    // No time passes between the killing blow and these checks, so the whole chain runs inside
    // take_damage. The second bear, with 200 health, dies of the first one's blast, and the
    // doommonster is 450 away from the first but 250 from the second.
    EXPECT_TRUE(second->dead);
    EXPECT_TRUE(between(beyond->max_health - beyond->health, 200, 400));
    EXPECT_EQ(showing("blowout_pus"), 2);
}

TEST_F(Mutants, LeapersDieOnTheTruck) {
    for (const auto& [kind, least, most] : {std::tuple{"bear", 400, 801}, std::tuple{"frogles", 60, 80}}) {
        const auto leaper = meet(kind, 4, 900);
        const auto blows = blows_until([&] { return leaper->dead; });
        ASSERT_EQ(blows.size(), 1u) << kind;
        EXPECT_TRUE(between(blows[0], least, most)) << kind;
        // A leaper that hits the truck dies without the burst that a shot bear leaves, so its harm
        // comes as exactly one blow.
        EXPECT_EQ(showing("blowout_pus"), 0);
    }
}

TEST_F(Mutants, DodgedLeapersComeDownInTheEmptyLaneForGood) {
    for (const std::string kind : {"bear", "frogles"}) {
        SCOPED_TRACE(kind);
        // The round before moved the truck out of lane 5, so each kind needs a new one there to
        // leap at.
        set_out();
        const auto leaper = meet(kind, 4, 900);
        ASSERT_TRUE(until([&] { return leaper->airborne; }));
        player->shift_lane(1);
        engine.advance(100ms);
        // Sets the speed to the value it already has while the leaper is in the air. This must not
        // disturb the leap, which still has to end at the height of lane 5.
        stage->set_speed(stage->current_speed());
        engine.advance(550ms);
        EXPECT_EQ(dodges(), 1);
        EXPECT_EQ(leaper->lane, 5);
        EXPECT_NEAR(leaper->y, stage->lane(5).y, 0.01);
        ASSERT_TRUE(until_gone(leaper));
        EXPECT_FALSE(leaper->dead);
        EXPECT_EQ(damage_taken(), 0);
    }
}

TEST_F(Mutants, AFrogThatLandsAsksForTheDodgingTipUntilItHasBeenShown) {
    core.inv.ensure<Ftue>()->enabled = true;
    int asked = 0;
    stage->run.active = true;
    stage->run.check_for_and_display_tutorial = [&] {
        ++asked;
        // Marks the tip as shown, as the real tutorial would have to. The first frog asks and
        // finds it unseen; the second finds it seen, so the count stays at 1.
        core.inv.getItem<CurrentTruck>()->upgrade_tutorial.at(UpgradeTip::dodging) = true;
    };
    for (int frog = 0; frog < 2; ++frog) ASSERT_TRUE(until_gone(meet("frogles", 5, 600)));
    EXPECT_EQ(asked, 1);
}

TEST_F(Mutants, AWanderingFrogKeepsToItsBox) {
    const auto frog =
        Entity::build(*view, {.services = services, .definition = *services.definitions.find("entity_frogles")});
    frog->wander_area = Bounds::around({}, {400, 10});
    frog->background_init();
    double furthest = 0;
    // The condition is false whatever happens, so this runs for the full 30 s and keeps the
    // greatest distance from the origin. Its result is ignored because running out of time is
    // intended.
    until([&] { return furthest = std::max(furthest, std::abs(frog->x)), false; }, 30s);
    EXPECT_DOUBLE_EQ(furthest, 100);
}

TEST_F(Mutants, ACatFiresVolleysOfThreeEvenAfterADoubleHit) {
    halt();
    const auto cat = meet("modcat", 4, 900);
    engine.advance(100ms);
    cat->take_damage(1);
    engine.advance(100ms);
    cat->take_damage(1);
    ASSERT_TRUE(until([&] { return cat->sprite->sequence() == "end_attack"; }));
    cat->remove();
    // The cat is gone by now, but its shots are still in flight and have to be counted, so the
    // wait lasts until no image of its atlas is left.
    const auto blows = blows_until([&] { return showing("modcat_atlas") == 0; });
    EXPECT_EQ(blows.size(), 3u);
    for (const int blow : blows) EXPECT_TRUE(between(blow, 50, 100));
}

TEST_F(Mutants, AnAntKillsWhatStandsOnItsMoundAndSpitsOnlyDownItsLane) {
    halt();
    const auto ant = entity_cast<AntSpawn>(meet("antspawn", 4, 800));
    const auto on_top = meet("cow", 4, 820);
    const auto beside = meet("cow", 5, 820);
    ant->emerge_now();
    engine.advance(650ms);
    EXPECT_TRUE(on_top->dead);
    EXPECT_FALSE(beside->dead);
    engine.advance(3s);
    EXPECT_EQ(damage_taken(), 0);

    player->shift_lane(-1);
    ASSERT_TRUE(until([&] { return ant->attacking; }));
    // A hit in the middle of the attack leaves no acid showing 300 ms later, yet the ant must
    // recover and reach the truck with a later spit.
    ant->take_damage(1);
    engine.advance(300ms);
    EXPECT_EQ(showing("attack_acid"), 0);
    ASSERT_TRUE(until([&] { return damage_taken() > 0; }));
    EXPECT_TRUE(between(damage_taken(), 100, 150));
}

TEST_F(Mutants, ACondorkDropsOneEggAndTakesItsShadowAlong) {
    const auto bird = meet("vulturebomb", 4, 700);
    int most_eggs = 0;
    const auto blows = blows_until([&] {
        most_eggs = std::max(most_eggs, showing("egg_bomb"));
        return bird->removed();
    });
    EXPECT_EQ(most_eggs, 1);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_TRUE(between(blows[0], 40, 80));
    EXPECT_EQ(showing("flyer_shadow"), 0);
}

TEST_F(Mutants, AShotCondorkBurstsWhenItsBodyLands) {
    meet("vulturebomb", 4, 900)->take_damage(350);
    engine.advance(500ms);
    stage->pause();
    // Two seconds would be ample for the body to land, as it needs about one in total, so a fall
    // that ignored the pause would show up here as a drop.
    engine.advance(2s);
    EXPECT_EQ(drops(), 0);
    EXPECT_EQ(showing("flyer_shadow") + showing("egg_bomb"), 2);
    stage->resume();
    engine.advance(550ms);
    EXPECT_EQ(drops(), 1);
    EXPECT_EQ(showing("flyer_shadow") + showing("vulture_atlas"), 0);

    meet("vulturebomb", 4, 900)->take_damage(350);
    // Throws the view away while the second body is still falling. The engine then runs on, and
    // whatever was waiting for the landing must cope with the stage being gone.
    view.discard();
    engine.advance(2s);
}

TEST_F(Mutants, BabiesOfARocketedMamaSurviveItAndLandEvenFromBeyondTheEdge) {
    for (int i = 0; i < 12; ++i) meet("spidermama", 4, 1300);
    stage->entities.damage_all_entities(DamageAmount::max());
    // Collected straight after the blow that killed the mamas, so these are babies born during
    // that same sweep. They must not be caught by it, and from 1 to 11 are expected of twelve
    // mamas because not each one leaves a baby.
    const auto babies = all_of("spiderbaby");
    EXPECT_TRUE(between(static_cast<double>(babies.size()), 1, 11));
    engine.advance(200ms);
    for (const auto& baby : babies) EXPECT_LT(baby->y, stage->lane(baby->lane).y);
    engine.advance(300ms);
    for (const auto& baby : babies) {
        EXPECT_FALSE(baby->dead);
        EXPECT_DOUBLE_EQ(baby->y, stage->lane(baby->lane).y);
        // The mamas died at 1300, yet the babies have to come down between 1000 and 1075, where
        // the truck can meet them.
        EXPECT_TRUE(between(baby->x, 1000, 1075));
    }
}

TEST_F(Mutants, AMeleeOfEveryKindLeavesNothingBehind) {
    const std::vector<std::string> kinds{
        "bear",    "frogles", "modcat", "antspawn",   "vulturebomb", "spidermama",  "helltain", "mutatedhuman",
        "puncher", "rebel",   "cow",    "boombarrel", "tumbleweed",  "antboss_pit", "rocks",    "spikes"};
    player->on_death = [this] { player->initiate_death(); };
    const double cruise = stage->current_speed();
    for (int round = 0; round < 300; ++round) {
        const int lane = core.rnd.pick(kRoadLanes);
        meet(core.rnd.pick(kinds), lane, 1000);
        if (round % 3 == 0) core.rnd.pick(stage->entities.all())->take_damage(150, {.flame = true});
        if (round % 7 == 0) player->shift_lane(core.rnd() < 0.5 ? -1 : 1);
        // Rounds 0, 22 and 44 stop the road and rounds 11, 33 and 55 start it again, so it stands
        // and runs in turns of eleven rounds, or 2.2 s.
        if (round % 11 == 0) stage->set_speed(round % 22 == 0 ? 0 : cruise);
        if (round % 40 == 0) stage->entities.damage_all_entities(400);
        // Keeps the truck alive for the first 200 rounds. After that the damage adds up, and round
        // 250 wrecks it for certain, so the last rounds also cover creatures around a wreck.
        if (round < 200) player->vitals.restart_with(kHealth);
        if (round == 250) player->take_damage(DamageAmount::max());
        engine.advance(200ms);
    }
    stage->set_speed(cruise);
    engine.advance(30s);
    EXPECT_EQ(stage->entities.get_tracked_entity_count(), 0);
    // The truck's own images are deducted because it is still on the stage, and what remains would
    // be left over from creatures.
    EXPECT_EQ(count_in(*stage, "_atlas.png") - count_in(*player, "_atlas.png"), 0);
    EXPECT_EQ(count_in(*stage, "flyer_shadow"), 0);
}

}  // namespace
}  // namespace pellvane::test
