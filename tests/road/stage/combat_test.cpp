/*
 * Checks both directions of fire on the stage: enemy attacks aimed at the truck and the player's
 * weapons against creatures. The attack tests launch at a lane and read the hits, dodges and
 * pushes that the fake truck notes or the screen shows. The weapon tests place creatures that hold
 * still and read their health afterwards. Damage is mostly given as a range with equal ends, so
 * results can be compared exactly.
 */
#include "fixture.hpp"
#include "road/stage/attacks.hpp"
#include "road/stage/projectiles.hpp"

namespace pellvane::test {
namespace {

class Attacks : public OnTheRoad {
protected:
    using Launch = std::function<Ref<DisplayObject>(Stage&, const EnemyAttack&)>;

    // The target lies within the truck's box in lane 5, where the fixture puts the truck. The
    // range of 9 to 9 makes each hit exactly 9.
    const EnemyAttack aimed{
        .from = {900, 200}, .to = {250, 380}, .lane = 5, .source = "#modcat", .damage = DamageRange{9, 9}};
    // Wraps launchers with different parameters in one signature, so the same checks run over all
    // of them.
    const std::vector<Launch> harmful{attacks::create_dynamite,
                                      attacks::create_fireball,
                                      attacks::create_line_fireball,
                                      attacks::create_acidball,
                                      [](Stage& on, EnemyAttack attack) {
                                          // The egg falls straight down onto its target. The
                                          // attack is taken by value here, so the shared one stays
                                          // as it was.
                                          attack.from.x = attack.to.x;
                                          return attacks::create_eggbomb(on, attack, {.stay = true});
                                      },
                                      [this](Stage& on, const EnemyAttack& attack) {
                                          // This launcher gets its effect as a callback, so the
                                          // callback deals the same 9 from the same source as the
                                          // others.
                                          return attacks::create_stream_acidball(
                                              on, attack, true, [this] { truck->take_damage(9, "#modcat"); });
                                      }};
};

TEST_F(Attacks, HurtOnlyATruckThatStaysInTheLane) {
    for (const Launch& launch : harmful) {
        for (const int lane : {5, 4}) {
            // The truck is back in lane 5 at each launch and leaves only afterwards; in the second
            // round the shot is therefore aimed correctly but lands beside it.
            truck->current_lane = 5;
            truck->hits.clear();
            const auto shot = launch(*stage, aimed);
            truck->current_lane = lane;
            EXPECT_TRUE(until([&] { return shot->removed(); }, 2s));
            // One hit of 9 if the truck stayed, an empty list if it went to lane 4.
            EXPECT_EQ(truck->hits, std::vector<DamageAmount>(lane == 5 ? 1 : 0, 9));
        }
    }
    EXPECT_EQ(truck->killer, "#modcat");
}

TEST_F(Attacks, AimedAtALaneThatIsNotThereLaunchNothing) {
    // The fireballs and the level acid ball note it without an error.
    const std::vector<std::pair<Launch, bool>> launches{
        {attacks::create_dynamite, true},
        {attacks::create_fireball, false},
        {[](Stage& on, const EnemyAttack& attack) { return attacks::create_strafe_fireball(on, attack); }, false},
        {attacks::create_line_fireball, true},
        {attacks::create_devilson_egg, true},
        {[](Stage& on, const EnemyAttack& attack) { return attacks::create_eggbomb(on, attack); }, true},
        {[](Stage& on, const EnemyAttack& attack) { return attacks::create_stream_acidball(on, attack, false, {}); },
         true},
        {attacks::create_acidball, false},
    };
    EnemyAttack astray = aimed;
    // The road has nine lanes, so lane 12 is never found.
    astray.lane = 12;
    for (const auto& [launch, is_error] : launches) {
        const int errors = engine.log.error_count();
        EXPECT_FALSE(launch(*stage, astray));
        EXPECT_EQ(engine.log.error_count() - errors, is_error ? 1 : 0);
    }
    // One for each launcher marked true above; TearDown compares the total.
    expected_errors = 5;
}

TEST_F(Attacks, PushAWreckInsteadOfHurtingIt) {
    truck->destroyed = true;
    attacks::create_melee(*stage, aimed);
    attacks::create_acidball(*stage, aimed);
    engine.advance(1s);
    EXPECT_TRUE(truck->hits.empty());
    // One push from the melee blow and one from the acid ball.
    EXPECT_EQ(truck->noted["wreck pushed"], 2);
}

TEST_F(Attacks, StandStillInAPauseAndEndWithTheStage) {
    std::vector<Ref<DisplayObject>> flying{spawn(4, 1100), attacks::create_strafe_fireball(*stage, aimed),
                                           projectile::create_missile(*stage, {300, 300}, {900, 500})};
    // Laser and dark matter, launched below, are not tracked by place; they matter for the later
    // checks on hits and sounds.
    for (const Launch& launch : harmful) flying.push_back(launch(*stage, aimed));
    attacks::create_eye_laser(*stage, {900, 300});
    attacks::create_darkmatter(*stage, {900, 300});
    engine.advance(150ms);
    const auto places = [&] {
        std::vector<Point> all;
        for (const auto& object : flying) all.push_back(object->position());
        return all;
    };
    const auto before = places();
    stage->pause();
    // Cleared after pausing, so any sound found at the end began during the pause or later.
    sounds.clear();
    engine.advance(5s);
    EXPECT_EQ(places(), before);
    stage->resume();
    engine.step();
    EXPECT_NE(places(), before);
    // Dropping the owning handle takes the stage down with everything in flight. Timers or tweens
    // left behind would show up as a hit or a sound in the next five seconds.
    view = nullptr;
    engine.advance(5s);
    EXPECT_TRUE(truck->hits.empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(Attacks, EggBombsBlastCreaturesButNotATruckOutOfReach) {
    const Ref<Entity> bystander = spawn_still(6, 700);
    // The blast is centred at x 600. It reaches the creature at 700 in the next lane, while the
    // truck's box, 260 wide from x 100, ends at 360.
    attacks::create_eggbomb(*stage, {.from = {600, 0}, .to = {600, 440}, .lane = 5}, {.stay = true});
    engine.advance(1100ms);
    EXPECT_LE(bystander->health, 60);
    EXPECT_TRUE(truck->hits.empty());
    // Being out of reach is not a dodge, so no such text may appear.
    EXPECT_EQ(dodges(), 0);
    EXPECT_EQ(showing("vulture_bomb_piece"), 4);
}

TEST_F(Attacks, AHatchingEggLeavesAChickThatKeepsItsLane) {
    EntityDefinition chick = walker();
    // The egg hatches into this id, so the definition has to be registered before the shell
    // breaks.
    chick.id = "entity_devilson";
    services.definitions.add(chick);
    attacks::create_devilson_egg(*stage, {.from = {800, 40}, .to = {800, 440}, .lane = 5});
    engine.advance(1100ms);
    ASSERT_EQ(stage->entities.all().size(), 1u);
    // A plain walker coming at the truck in lane 5 would swerve to lane 4 or 6; the chick must
    // not.
    EXPECT_EQ(stage->entities.all().front()->lane, 5);
    EXPECT_TRUE(truck->hits.empty());
}

TEST_F(Attacks, AcidWithNowhereToFlyIsRemoved) {
    // Start and target share x 600, which leaves the ball no way to travel along the road. It must
    // still end rather than hang in the air.
    const auto ball =
        attacks::create_stream_acidball(*stage, {.from = {600, 100}, .to = {600, 300}, .lane = 4}, false, {});
    EXPECT_TRUE(until([&] { return ball->removed(); }, 300ms));
}

TEST_F(Attacks, DarkMatterWobblesTheTruckUntilStopped) {
    const auto field = attacks::create_darkmatter(*stage, {900, 400});
    engine.advance(6s);
    EXPECT_TRUE(truck->wobbling);
    EXPECT_EQ(sounds.size(), 3U);
    field->on_stop();
    // The wobble stops with the call itself, while the field takes up to about a second to
    // disappear.
    EXPECT_FALSE(truck->wobbling);
    EXPECT_TRUE(until([&] { return field->removed(); }, 1100ms));
}

class Shots : public OnTheRoad {
protected:
    void fire(ProjectileKind kind, Point to) {
        projectile::fire(*stage, {.kind = kind, .from = {360, 340}, .to = to, .damage = DamageRange{10, 10}});
    }
};

TEST_F(Shots, BulletsHitAllUnderThePointAndSparkOnlyOnSomething) {
    // A point in the sky gives no spark, one on the road does.
    fire(ProjectileKind::bullet, {800, 20});
    EXPECT_EQ(showing("hit_atlas"), 0);
    fire(ProjectileKind::bullet, {800, 600});
    EXPECT_EQ(showing("hit_atlas"), 1);

    const Ref<Entity> front = spawn_still(5, 900);
    // Only 5 apart, so both boxes cover the clicked point. The front one must not shield the
    // other: each loses 40 of 100 to a shotgun given a damage of 10.
    const Ref<Entity> behind = spawn_still(5, 905);
    fire(ProjectileKind::shotgun, front->hit_box().centre());
    EXPECT_EQ(front->health, 60);
    EXPECT_EQ(behind->health, 60);
}

TEST_F(Shots, ShellsExplodeOnTheGroundAndFlyOnThroughEmptyAir) {
    for (const auto kind : {ProjectileKind::grenade, ProjectileKind::rpg, ProjectileKind::bazooka}) {
        // In turn: the road, the sky ahead, straight up from the muzzle, and the muzzle itself,
        // where the flight has length zero. The first and last explode, the two at y 50 fly on.
        for (const Point to : {Point{800, 500}, Point{800, 50}, Point{360, 50}, Point{360, 340}}) {
            fire(kind, to);
            EXPECT_TRUE(until([&] { return showing("_projectile") == 0; }, 1s));
            EXPECT_EQ(showing("explosion"), to.y > 300);
            // Lets the explosion fade, so that the next round counts only its own.
            engine.advance(600ms);
        }
    }
}

TEST_F(Shots, WithoutTheGunsDamageHitAsHardAsTheirKind) {
    for (const auto& [kind, low, high] : {std::tuple{ProjectileKind::bullet, 10, 30},
                                          {ProjectileKind::grenade, 30, 100},
                                          {ProjectileKind::rpg, 10, 30},
                                          {ProjectileKind::bazooka, 10, 30}}) {
        const Ref<Entity> target = spawn_still(5, 900);
        // Enough health to survive any single hit, so the loss can be read in full.
        target->health = target->max_health = 1000;
        // Damage is left out on purpose, which makes the range of the kind apply.
        projectile::fire(*stage, {.kind = kind, .from = {360, 340}, .to = target->hit_box().centre()});
        EXPECT_TRUE(until([&] { return target->health < 1000; }, 1s));
        EXPECT_LE(1000 - target->health, high);
        EXPECT_GE(1000 - target->health, low);
        // Otherwise the next shot would meet this target as well.
        target->remove();
    }
}

TEST_F(Shots, AMissileHitsEverything) {
    const std::array targets{spawn(1, 1500), spawn(6, 700)};
    projectile::create_missile(*stage, {300, 300}, {900, 500});
    engine.advance(300ms);
    // Health is not cut off at zero: from 100 down to -800 or less means a blow of at least 900.
    // Both creatures stand far apart in different lanes and lose the same.
    EXPECT_LE(targets[0]->health, -800);
    EXPECT_EQ(targets[0]->health, targets[1]->health);
}

TEST_F(Shots, TheFlameBurnsItsLaneUntilThePropaneIsGone) {
    core.inv.setItemCount("propane", 3);
    const Ref<Entity> ahead = spawn_still(5, 500);
    const Ref<Entity> beside = spawn_still(6, 500);
    const Ref<Flame> flame = stage->foreground->add<Flame>(services);
    flame->set_position({360, 430});
    // Running dry makes the flame switch itself off through the truck; stop() is called only after
    // that.
    ASSERT_TRUE(until([&] { return truck->noted["flame off"] > 0; }, 400ms));
    flame->stop();
    EXPECT_TRUE(ahead->burning && !beside->burning);
    EXPECT_TRUE(until([&] { return flame->removed(); }, 400ms));
    EXPECT_EQ(core.inv.getItemCount("propane"), 0);
}

TEST_F(Shots, TheHammerKillsWithinItsReach) {
    const Ref<Entity> near = spawn_still(5, 450);
    const Ref<Entity> immune = spawn_still(5, 450);
    // Creatures are centred on x, so adding half a width puts the near edge at 491, just beyond
    // the hammer.
    const Ref<Entity> far = spawn_still(5, 491 + near->width() / 2);
    immune->ignore_hammer = true;
    const Ref<Hammer> hammer = stage->foreground->add<Hammer>(services, false);
    hammer->on_fire(5);
    EXPECT_TRUE(until([&] { return !hammer->hammering(); }, 650ms));
    EXPECT_TRUE(near->dead && !immune->dead && !far->dead);
}

}  // namespace
}  // namespace pellvane::test
