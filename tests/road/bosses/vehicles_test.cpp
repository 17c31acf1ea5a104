// The cop chase and the scrap gang.

#include "road/bosses/fixture.hpp"
#include "road/bosses/states/cop_chase_state.hpp"

namespace pellvane::test {
namespace {

TEST(ChaseTerms, FollowTheRankOfThePlayersGun) {
    // Ranks 4 and 5 lie on either side of the limit from which the harder terms apply.
    EXPECT_STREQ(chase_terms(4).weapons[0], "colt");
    const ChaseTerms hard = chase_terms(5);
    EXPECT_STREQ(hard.weapons[0], "gilded-colt");
    EXPECT_EQ(hard.health, 16000);
    EXPECT_EQ(hard.time_limit, 48400ms);
}

class Cop : public InAFight {
protected:
    Cop() : InAFight(StateId::cop) {}

    std::string_view weapon() { return car->laj->weapon_data() ? car->laj->weapon_data()->id : ""; }
    void wait_for_a_hit() {
        // The capture takes the damage once, when the wait begins, so only a hit after that moment
        // counts.
        wait_until([this, before = damage_taken()] { return damage_taken() > before; }, 10s);
    }
    void wait_until_he_leaves() {
        // Counts from the start of the chase and not from this call: if 2 s have passed already,
        // it waits 53 s. He is leaving once he has fallen back more than one unit from his
        // station.
        wait(55s - (engine().now() - start));
        wait_until([&] { return car->vehicle->x < car->station_x() - 1; }, 10s);
    }

    Ref<CopCar> car = the<CopCar>(kCopCarId);
    Ms start = engine().now();
};

TEST_F(Cop, ChangesHisWeaponAtEachStageAndCannotBeHurtMeanwhile) {
    EXPECT_NE(car->lane, truck().current_lane);
    wait_for_a_hit();
    EXPECT_EQ(weapon(), "colt");
    for (const auto& [threshold, next] : {std::pair{2800, "shotty"}, {1600, "bazooka"}}) {
        // Leaves him one point above the threshold, at 2801 and then at 1601, where he still holds
        // his weapon. The next point reaches the threshold itself and takes it from him.
        car->take_damage(car->health - threshold - 1);
        EXPECT_NE(weapon(), "");
        car->take_damage(1);
        EXPECT_EQ(weapon(), "");
        // He cannot be hurt between two weapons, so these 500 points are lost and his health stays
        // on the threshold.
        car->take_damage(500);
        EXPECT_EQ(car->health, threshold);
        EXPECT_TRUE(about(wait_until([&] { return !car->invulnerable; }), 3100ms));
        EXPECT_EQ(weapon(), next);
        wait_for_a_hit();
    }
}

TEST_F(Cop, HitHardOnHisWayInStillAttacksAndLeaves) {
    wait(500ms);
    // One hit during his entry carries him past both thresholds. He must come out with the last
    // weapon, skip the shotty, and still finish his entry and the chase.
    car->take_damage(2500);
    wait_for_a_hit();
    EXPECT_EQ(weapon(), "bazooka");
    wait_for_state(StateId::end);
}

TEST_F(Cop, HitsOnlyInHisLaneWithEveryWeapon) {
    struct Volley {
        const char* weapon;
        int least, most;
    };
    const Volley volleys[] = {{"colt", 60, 90},          {"shotty", 64, 80},   {"grenades", 800, 1200},
                              {"gilded-colt", 120, 160}, {"sniper", 300, 400}, {"bazooka", 400, 600}};
    // He keeps still, because his entry never ends.
    car->cancel_drive();
    // With his drive cancelled nothing brings him to his station, so he is put there by hand.
    car->vehicle->x = car->station_x();
    for (const auto& [id, least, most] : volleys) {
        // The truck stays in lane 5, so the shots down lane 4 must miss. Hit or miss, the callback
        // has to come exactly once.
        for (const int lane : {5, 4}) {
            const int before = damage_taken();
            int done = 0;
            car->laj->create_weapon(id);
            car->laj->set_active_lane(lane);
            car->laj->fire_weapon([&done] { ++done; });
            wait(2s);
            EXPECT_EQ(done, 1) << id;
            EXPECT_TRUE(between(damage_taken() - before, lane == 5 ? least : 0, lane == 5 ? most : 0)) << id;
        }
    }
    // A weapon with an unknown name is reported as an error, which has to be announced beforehand,
    // and leaves him with none.
    expected_errors = 1;
    car->laj->create_weapon("truncheon");
    EXPECT_EQ(weapon(), "");
}

TEST_F(Cop, ThrowsSpikesBesideHimOnlyAfterASwerve) {
    car->take_damage(2500);
    for (int second = 0; second < 15; ++second) {
        wait(1s);
        // Looks only from the twelfth second on, when the truck has kept its lane long enough for
        // no spikes to be about.
        if (second > 10) {
            EXPECT_TRUE(all_of("entity_spikes").empty());
        }
    }
    // Steps out of the lane and back in turn, so the truck keeps swerving without running out of
    // lanes.
    stage().every(1700ms, [this](int count) { truck().shift_lane(count % 2 == 1 ? 1 : -1); });
    wait_until([&] { return !all_of("entity_spikes").empty(); }, 40s);
    const auto spikes = all_of("entity_spikes");
    ASSERT_EQ(spikes.size(), 2U);
    wait(1s);
    for (const Ref<Entity>& trap : spikes) {
        EXPECT_DOUBLE_EQ(trap->y, stage().lane(trap->lane).y);
        EXPECT_LT(trap->x, car->station_x() + 150);
    }
}

TEST_F(Cop, FlingsATruckInHisLaneIntoTownAndEndsTheRunOnlyOnce) {
    wait_until_he_leaves();
    car->take_damage(1500);
    EXPECT_FALSE(car->invulnerable) << "no change of weapon once he is leaving";
    wait_for_state(StateId::end);
    EXPECT_EQ(quest->cop_state, CopState::busted);
    wait(1200ms);
    EXPECT_LT(truck().y, 0);
    // The run has already ended in a bust. Killing him now must neither turn `busted` into `dead`
    // nor end the run again.
    car->take_damage(DamageAmount::max());
    wait_for_scene(scene_id::town);
    EXPECT_TRUE(arrival.air_entry);
    EXPECT_EQ(quest->cop_state, CopState::busted);
}

TEST_F(Cop, PassesATruckThatGetsOutOfHisWay) {
    wait_until_he_leaves();
    // Lets him commit himself to the truck's lane before it moves down to lane 6. He gets away
    // with the same result; only the flight into town is missing.
    wait(150ms);
    swerve(1);
    wait_for_scene(scene_id::town);
    EXPECT_FALSE(arrival.air_entry);
    EXPECT_EQ(quest->cop_state, CopState::busted);
}

TEST_F(Cop, DrivesOffInsteadOfRammingAWreck) {
    wait_until_he_leaves();
    wreck_truck();
    wait(3100ms);
    EXPECT_EQ(car->vehicle->x, kSpawnX);
    EXPECT_EQ(quest->cop_state, CopState::unmet);
}

class Gang : public InAFight {
protected:
    Gang() : InAFight(StateId::scrap) {}

    // Relies on a death taking the rider off the list, or the loop would not end. The `Ref` made
    // here keeps the rider alive while the list lets go of him.
    void fell_riders(std::size_t leaving = 0) {
        while (rig->bombers().size() > leaving) Ref(rig->bombers().back())->take_damage(DamageAmount::max());
    }

    Ref<ScavengerMobile> rig = the<ScavengerMobile>(kScavengerMobileId);
};

TEST_F(Gang, ShieldsItsRigToTheLastRiderAndTheChainsawNeverAttacks) {
    EXPECT_EQ(rig->bombers().size(), 4U);
    fell_riders(1);
    rig->take_damage(DamageAmount::max());
    wait(15s);
    EXPECT_EQ(rig->health, 1000);
    EXPECT_EQ(damage_taken(), 0);
    EXPECT_TRUE(rig->in_players_lane());

    fell_riders();
    // A fraction is a share of the full health: 0.1 of 1000 is 100, which leaves 900. With the
    // last rider gone the rig can be hurt at last.
    rig->take_damage(0.1);
    EXPECT_EQ(rig->health, 900);
    EXPECT_TRUE(about(wait_until([&] { return damage_taken() > 0; }), 1800ms));
    EXPECT_TRUE(between(damage_taken(), 200, 300));
}

TEST_F(Gang, DodgesOnItsWayInAndThenSeeksTheTrucksLane) {
    const int first_lane = rig->lane;
    // Drives the truck from lane 5 into the rig's lane: -1 moves it up to lane 4, 1 moves it down
    // to lane 6. This relies on the rig never starting in lane 5 itself.
    swerve(first_lane - 5);
    EXPECT_EQ(truck().current_lane, first_lane);
    EXPECT_NE(rig->lane, first_lane);
    wait(6100ms);
    EXPECT_TRUE(rig->in_players_lane());
    wait_until([&] { return damage_taken() > 0; }, 5s);
}

TEST_F(Gang, FinishesItsRamBeforeItBlowsUpAndLeavesAHulk) {
    wait(6s);
    fell_riders();
    wait(1100ms);
    rig->take_damage(DamageAmount::max());
    // The rest of the ram and then the blowing up, 9170 ms in all. The damage of one ram shows
    // that the deadly hit did not cut it short.
    EXPECT_TRUE(about(wait_for_state(StateId::end), 3650ms + 5520ms));
    EXPECT_TRUE(between(damage_taken(), 200, 300));
    EXPECT_EQ(the("entity_junkerhulk")->lane, 5);
    wait(100ms);
    EXPECT_TRUE(rig->vehicle->removed());
}

TEST_F(Gang, BreaksOffItsRamAndLeavesAWreck) {
    wait(6s);
    fell_riders();
    // An undisturbed ram lands about 1.8 s after the last rider's fall, so the wreck comes while
    // the rig is still on its way.
    wait(1500ms);
    wreck_truck();
    wait(10s);
    EXPECT_EQ(rig->vehicle->x, kBehindScreenX);
}

TEST_F(Gang, TheChainsawRiderLeapsToHisDeathWhenTold) {
    wait(6500ms);
    // With the other attacks stopped, the damage below can come only from the leap.
    rig->stop_attacks();
    the(kChainsawRiderId)->attack();
    EXPECT_TRUE(about(wait_until([&] { return rig->bombers().size() == 3; }), 3000ms));
    EXPECT_TRUE(between(damage_taken(), 20, 41));
}

}  // namespace
}  // namespace pellvane::test
