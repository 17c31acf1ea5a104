// The vulture, the ant and the two devils.

#include "road/bosses/fixture.hpp"
#include "road/bosses/states/lone_devil_state.hpp"

namespace pellvane::test {
namespace {

using Names = std::set<std::string>;

// The encounter begins in the base constructor, so the boss is already on the stage when the
// initializer of `boss` looks him up.
class Vulture : public InAFight {
protected:
    Vulture() : InAFight(StateId::vultureboss) {}
    Ref<VultureBoss> boss = the<VultureBoss>(kVultureBossId);
};

// Each wait starts where the one before it ended, so the figures add up: the first dive comes
// after 7 s, and then 2 s to the return and 4 s to the next dive make the six seconds of the name.
TEST_F(Vulture, SwoopsEverySixSecondsAndBombsTheLaneThatHeDivedInto) {
    EXPECT_TRUE(about(wait_for_behavior(*boss, "swoop-attack"), 7000ms));
    EXPECT_TRUE(about(wait_for_behavior(*boss, "swoop-return"), 2000ms));
    EXPECT_TRUE(about(wait_for_behavior(*boss, "swoop-attack"), 4000ms));
    const int damage = damage_taken();
    EXPECT_TRUE(between(damage, 60, 300));

    // The truck starts in lane 5, so this takes it to lane 6 once the second dive has begun. That
    // dive keeps to the old lane and costs nothing; the third one follows into lane 6.
    swerve(1);
    wait_for_behavior(*boss, "swoop-return");
    wait_for_behavior(*boss, "swoop-attack");
    EXPECT_EQ(damage_taken(), damage);
    EXPECT_EQ(boss->lane, 6);
}

TEST_F(Vulture, FallsForTwoSecondsAndIsNotCountedAsSpawned) {
    wait(4s);
    boss->start_bob();
    boss->take_damage(DamageAmount::max());
    EXPECT_TRUE(about(wait_for_state(StateId::end), 2000ms));
    EXPECT_EQ(stage().entities.action_stats.spawned, 0);
    EXPECT_GE(stage().loot_layer->children().size(), 10U);
}

TEST_F(Vulture, NeverOpensOverAWreck) {
    wait(1s);
    wreck_truck();
    EXPECT_EQ(watch(*boss, 5s), Names{""});
}

class Ant : public InAFight {
protected:
    Ant() : InAFight(StateId::antboss) {}
    Ref<AntBoss> boss = the<AntBoss>(kAntBossId);
};

TEST_F(Ant, StopsTheRoadForItsOpeningAndCallsUpItsYoungOnlyBelow4000) {
    EXPECT_TRUE(about(wait_until([&] { return stage().current_speed() == 0; }), 4615ms));
    wait_for_behavior(*boss, "reset");
    EXPECT_EQ(all_of(kPitId).size(), 1U);
    EXPECT_TRUE(about(wait_until([&] { return stage().current_speed() > 0; }), 500ms));

    // Leaves the ant at the limit itself, where sixty seconds must bring no call for its young.
    // The single point after that takes it below.
    boss->take_damage(5000);
    EXPECT_EQ(watch(*boss, 60s), (Names{"long-attack", "surprise", "reset"}));
    boss->take_damage(1);
    wait_until([&] { return !all_of("entity_antspawn").empty(); });
    std::set<int> lanes;
    for (const Ref<Entity>& young : all_of("entity_antspawn")) {
        lanes.insert(young->lane);
        EXPECT_EQ(young->max_health, 200);
    }
    // The lanes on either side of the truck, which is in lane 5. The set merges young that share a
    // lane, so this does not check their number.
    EXPECT_EQ(lanes, (std::set{4, 6}));
}

TEST_F(Ant, HurtsOnceWithAWholeVolleyAndMissesATruckThatSwerves) {
    struct Volley {
        const char* behavior;
        bool swerves;
    };
    // The ant aims at the truck's lane, and a swerve 1.5 s later must leave the volley in the old
    // one. Without a swerve the whole volley may cost 100 to 200 points, as a single hit does;
    // with one, the range closes to exactly 0.
    for (const auto [behavior, swerves] :
         {Volley{"long-attack", false}, {"long-attack-2", false}, {"long-attack", true}}) {
        const int before = damage_taken();
        boss->surface_at(truck().current_lane, 1100);
        rehearse(*boss, behavior);
        wait(1500ms);
        if (swerves) swerve(-1);
        wait_until([&] { return boss->behaviors.current_animation() == "submerge"; });
        wait(450ms);
        EXPECT_TRUE(between(damage_taken() - before, swerves ? 0 : 100, swerves ? 0 : 200)) << behavior;
    }
}

TEST_F(Ant, KilledDuringItsOpeningLetsTheRoadGoOn) {
    // By now the road has stood still for some 0.4 s, as it stops after about 4.6 s. The death has
    // to set it moving again, since the rest of the opening is never played.
    wait(5s);
    stage().entities.spawn_entity("entity_cow", 2, 100)->speed = 0;
    boss->take_damage(DamageAmount::max());
    EXPECT_TRUE(about(wait_for_state(StateId::end), 1500ms));
    EXPECT_GT(stage().current_speed(), 0);
    wait_for_scene(scene_id::town);
}

TEST_F(Ant, IdlesAfterTheTrucksDeathWithoutFallingIntoItsOwnPits) {
    wait_for_behavior(*boss, "long-attack");
    // Two more attacks are waiting at the head of the queue when the truck dies, and neither may
    // be played once the ant idles.
    boss->behaviors.insert_behavior(0, {"surprise", "surprise"});
    wreck_truck();
    wait_for_behavior(*boss, "idle");
    EXPECT_EQ(watch(*boss, 5s), Names{"idle"});
    // `the` passes over dead entities, so finding the ant here means that it is still alive.
    EXPECT_TRUE(the(kAntBossId));
}

class Devils : public InAFight {
protected:
    Devils() : InAFight(StateId::devilboss) {}

    Ref<DevilSon> lay_son() {
        chicken->take_damage(DamageAmount::max());
        EXPECT_TRUE(about(wait_until([&] { return bool(the(kDevilSonId)); }), 4750ms));
        return the<DevilSon>(kDevilSonId);
    }
    /// Keeps the chicks from adding to the damage.
    void shoot_chicks() {
        stage().each_frame([this] {
            for (const Ref<Entity>& chick : all_of("entity_devilson")) chick->take_damage(DamageAmount::max());
        });
    }

    Ref<DevilChicken> chicken = the<DevilChicken>(kDevilChickenId);
};

TEST_F(Devils, TheChickenGoesUpOnePhaseAtAHitAndFinishesItsPatternFirst) {
    wait_for_behavior(*chicken, "swoop");
    EXPECT_EQ(watch(*chicken, 60s), (Names{"swoop", "swoop-enter", "fly-attack", "swoop-exit", "lane-dash"}));
    wait_for_behavior(*chicken, "swoop-enter");
    // A heavy hit moves the chicken on by one step and no further, and even a single point is then
    // enough for the next. No phase can be skipped by one big blow.
    chicken->take_damage(13000);
    EXPECT_EQ(chicken->step, 2);
    chicken->take_damage(1);
    EXPECT_EQ(chicken->step, 3);
    // The step is already 3, but the behaviours queued for the old phase are still played. Strafes
    // and egg blasts come only from the next swoop on.
    EXPECT_EQ(watch(*chicken, 3s), (Names{"swoop-enter", "fly-attack"}));
    wait_for_behavior(*chicken, "swoop");
    EXPECT_EQ(watch(*chicken, 40s), (Names{"swoop", "strafe", "egg-blast"}));
    EXPECT_EQ(stage().entities.action_stats.spawned, 1) << "the chicks do not count";
}

TEST_F(Devils, ADashOrAStrafeHurtsOnceAndOnlyInItsLane) {
    shoot_chicks();
    int way = 1;
    for (const std::string attack : {"lane-dash", "strafe"}) {
        for (const bool swerves : {false, true}) {
            wait_for_behavior(*chicken, "swoop");
            // Put at the head of the queue during a swoop, the attack comes next whatever the
            // pattern holds, and the exit after it marks where its damage can be read.
            chicken->behaviors.insert_behavior(0, {attack, "swoop-exit"});
            wait_for_behavior(*chicken, attack);
            const int before = damage_taken();
            // Swerves only once the attack has begun, when its lane is settled. The sign flips
            // each time: the dash sends the truck from lane 5 to 4, and the strafe sends it back
            // to 5.
            if (swerves) swerve(way = -way);
            wait_for_behavior(*chicken, "swoop-exit");
            EXPECT_TRUE(between(damage_taken() - before, swerves ? 0 : 700, swerves ? 0 : 1000)) << attack;
        }
    }
}

TEST_F(Devils, TheSonHatchesBeforeAStandingTruckAndTakesTurnsWithItsAttacks) {
    const Ref<DevilSon> son = lay_son();
    // The chicken alone brings 300 of the 700 points that the whole encounter is worth, plus the
    // zone's score for one kill.
    EXPECT_EQ(score(), 300 + world().get_entity_score_from_zone());
    EXPECT_EQ(son->position(), Point(son->perch().x, stage().lane(5).y));
    EXPECT_EQ(stage().current_speed(), 0);
    wait(5900ms);
    // Nearly six seconds after hatching the son still cannot be hurt: the 100 points leave him at
    // his full 25000.
    son->take_damage(100);
    EXPECT_EQ(son->health, 25000);

    EXPECT_TRUE(about(wait_for_behavior(*son, "laser"), 5100ms));
    EXPECT_TRUE(son->hit_box().covers(son->get_eye_position() - Point{0, 20}));
    EXPECT_TRUE(about(wait_for_behavior(*son, "darkmatter"), 5300ms));
    const int by_laser = damage_taken();
    EXPECT_TRUE(between(by_laser, 1000, 1500));
    EXPECT_EQ(run().view->x, 0);
    EXPECT_TRUE(about(wait_for_behavior(*son, "laser"), 5000ms));
    EXPECT_TRUE(between(damage_taken() - by_laser, 999, 1500));

    wait(4s);
    son->take_damage(DamageAmount::max());
    const int at_its_death = damage_taken();
    // Killed in the middle of a laser turn, the son must do no more harm, and the win is not
    // booked yet. The end follows 9 s after his death: 8.9 s here and about 0.1 s in the wait
    // below.
    wait(8900ms);
    EXPECT_FALSE(completed(Boss::devilboss));
    EXPECT_EQ(damage_taken(), at_its_death);
    EXPECT_TRUE(about(wait_for_state(StateId::end), 100ms));
    EXPECT_GT(stage().current_speed(), 0);
    EXPECT_EQ(all_of(kPitId).size(), 1U);
}

TEST_F(Devils, TheChickenLandsToGloatOverAWreck) {
    wait_for_behavior(*chicken, "fly-attack");
    wreck_truck();
    wait(10s);
    EXPECT_EQ(chicken->behaviors.current_animation(), "celebrate-flap");
    EXPECT_EQ(chicken->y, chicken->baseline());
}

TEST_F(Devils, TheSonStillHatchesAndGloatsIfTheTruckDiesBetweenTheTwo) {
    // Set before `lay_son`, because that call itself waits out the 4.75 s between the chicken's
    // death and the hatching. The wreck falls one second into that gap.
    stage().after(1s, [this] { wreck_truck(); });
    const Ref<DevilSon> son = lay_son();
    EXPECT_EQ(watch(*son, 20s), (Names{"present", "celebrate"}));
}

using LoneDevils = InAFight;

TEST_F(LoneDevils, GiveTheRoadBackWhenTheyDie) {
    // Puts each devil into a state of its own in place of the joint fight. This has to happen
    // before `begin`, which sets out and enters the state; the fixture's default constructor has
    // started nothing yet.
    game->run.states.add(StateId::devilboss, [](pellvane::Run& trip) {
        return std::make_unique<DevilChickenState>(trip, StateId::devilboss);
    });
    game->run.states.add(StateId::challenge,
                         [](pellvane::Run& trip) { return std::make_unique<DevilSonState>(trip, StateId::challenge); });
    begin(StateId::devilboss);
    wait_until([&] { return stage().current_speed() == 0; });
    the(kDevilChickenId)->take_damage(DamageAmount::max());
    // Checked without any wait: the death gives the road back within the call that deals the
    // damage.
    EXPECT_EQ(state(), "normal");
    EXPECT_GT(stage().current_speed(), 0);

    run().states.set_state(StateId::challenge, {.begin = true});
    wait_for_behavior(*the(kDevilSonId), "darkmatter");
    the(kDevilSonId)->take_damage(DamageAmount::max());
    EXPECT_EQ(state(), "normal");
}

}  // namespace
}  // namespace pellvane::test
