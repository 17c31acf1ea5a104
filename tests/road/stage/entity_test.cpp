/*
 * Checks how creatures move, strike, take damage and die, and how their scripted behaviors run.
 * Most tests spawn the walker of the fixture near the truck, step the engine until something
 * happens and compare with the walker's fixed numbers. Kills and score are read from the stage's
 * counters and the Statistics item, damage to the truck from the hits it noted. The last tests
 * drive a behavior runner directly, with callbacks that write words into a story whose order is
 * then compared.
 */
#include "fixture.hpp"

namespace pellvane::test {
namespace {

using Entities = OnTheRoad;

TEST_F(Entities, SwerveAsideStopAndStrike) {
    const Ref<Entity> mutant = spawn(5, 1000);
    ASSERT_TRUE(until([&] { return mutant->attacking; }));
    // The truck is in lane 5, so the mutant has to end up in 4 or 6 and stand exactly on that lane
    // before striking.
    EXPECT_EQ(std::abs(mutant->lane - 5), 1);
    EXPECT_EQ(mutant->y, stage->lane(mutant->lane).y);
    EXPECT_EQ(mutant->speed, 0);

    ASSERT_TRUE(until([&] { return truck->hits.size() == 1; }));
    const Ms first = engine.now();
    EXPECT_EQ(truck->hits[0], 7);
    EXPECT_EQ(truck->killer, "#rad-ripper");
    // Striking must go on at the same pace when the road stands still.
    halt();
    ASSERT_TRUE(until([&] { return truck->hits.size() == 2; }));
    // A pause of 750 ms plus the 400 ms of the walker's attack animation; 40 ms allow for whole
    // frames.
    EXPECT_NEAR((engine.now() - first).count(), 750 + 400, 40);
}

TEST_F(Entities, PickTheirLaneByTheTrucks) {
    struct Case {
        int truck, from, to;
    };
    // A mutant in the truck's lane, or two lanes off, goes to the lane between: truck 4 and mutant
    // 6 give 5. One already beside the truck stays, as with truck 5 and mutant 4.
    for (const auto [truck_lane, from, to] : {Case{4, 4, 5}, {6, 6, 5}, {4, 6, 5}, {6, 4, 5}, {5, 4, 4}, {5, 6, 6}}) {
        truck->current_lane = truck_lane;
        const Ref<Entity> mutant = spawn(from, 800);
        engine.step();
        EXPECT_EQ(mutant->lane, to) << truck_lane << " " << from;
    }
}

TEST_F(Entities, MissATruckThatLeftTheLaneAndWalkOnForGood) {
    const Ref<Entity> mutant = spawn(4, 500);
    ASSERT_TRUE(until([&] { return mutant->attacking; }));
    // From lane 6 the truck is two lanes away from the mutant in lane 4, so the strike under way
    // must miss.
    truck->current_lane = 6;
    ASSERT_TRUE(until([&] { return dodges() == 1; }));
    EXPECT_EQ(mutant->speed, 0.05);
    // The truck is beside the mutant again, but one that has missed must not attack a second time.
    // Walking off the screen does not count as a kill either.
    truck->current_lane = 5;
    EXPECT_TRUE(until([&] { return mutant->removed(); }));
    EXPECT_TRUE(truck->hits.empty());
    EXPECT_EQ(stage->entities.action_stats.kills, 0);
}

TEST_F(Entities, RammedHurtTwiceAsMuchAndCountAsKills) {
    core.inv.ensure<Ftue>()->enabled = true;
    core.inv.ensure<ActionFtue>();
    const Ref<Entity> flyer = spawn(5, 300);
    flyer->airborne = true;
    spawn(5, 300);
    engine.step();
    ASSERT_EQ(truck->hits.size(), 1U);
    // Twice the walker's 7 is 14; the tolerance accepts 14 to 15. The airborne one at the same
    // spot adds no hit.
    EXPECT_NEAR(truck->hits[0].value(), 14.5, 0.5);
    EXPECT_FALSE(flyer->dead);
    EXPECT_EQ(core.inv.getItem<Statistics>()->kills["walker"], 1);
    EXPECT_EQ(core.inv.getItem<Statistics>()->score, game.world.get_entity_score_from_zone());
    EXPECT_TRUE(core.inv.getItem<ActionFtue>()->take_damage);
}

TEST_F(Entities, AreNotBookedAfterTheWreckOrWithoutAGame) {
    truck->destroyed = true;
    spawn(4, 900)->take_damage(DamageAmount::max());
    engine.step();
    // Undone so that the second death tests the lack of an inventory alone.
    truck->destroyed = false;
    core.inv.destroy();
    spawn(4, 900)->take_damage(DamageAmount::max());
    engine.step();
    EXPECT_EQ(stage->entities.action_stats.kills, 0);
    EXPECT_EQ(stage->entities.get_tracked_entity_count(), 0);
    EXPECT_FALSE(core.inv.getItem<Statistics>());
}

TEST_F(Entities, ShowOneNumberForHitsTogetherEvenAfterDying) {
    const Ref<Entity> mutant = spawn(4, 900);
    EXPECT_FALSE(mutant->take_damage(0.055));
    // The fraction is a share of the 100 health: 5.5, which costs 6.
    EXPECT_EQ(mutant->health, 94);
    EXPECT_EQ(mutant->health_bar->alpha, 1);
    // The result is true just for the hit that kills; hits before and after it return false.
    EXPECT_TRUE(mutant->take_damage(100));
    EXPECT_FALSE(mutant->take_damage(100));
    stage->update();
    EXPECT_TRUE(mutant->removed());
    engine.step();
    // 6 and 100 add up in one label, which outlives the mutant. The hit on the dead body adds
    // nothing.
    EXPECT_EQ(showing("-106"), 1);
}

TEST_F(Entities, BurnUntilTheyDie) {
    const Ref<Entity> mutant = spawn_still(4, 900);
    mutant->take_damage(1, {.flame = true});
    mutant->take_damage(1, {.flame = true});
    std::set<int> losses;
    // Stops before the last tick, so each measured loss is a full one and not cut short by death.
    while (mutant->health > 8) {
        const int before = mutant->health;
        engine.advance(300ms);
        losses.insert(before - mutant->health);
    }
    // Each 300 ms cost either 5 or 8. A second fire lit by the second flame hit would show up as
    // larger sums.
    EXPECT_EQ(losses, (std::set{5, 8}));
    EXPECT_TRUE(until([&] { return mutant->removed(); }, 1s));
}

TEST_F(Entities, HaveBoxesMeasuredOneAfterTheOther) {
    EntityDefinition boxed = walker();
    boxed.hit_box = {.w = 1.4, .h = 1.2};
    boxed.internal_box = {.w = 0.5, .x_off = 10};
    services.definitions.add(boxed);
    const Ref<Entity> mutant = spawn(4, 900);
    const Bounds picture = mutant->image->content_bounds();
    EXPECT_NEAR(mutant->hit_box().width(), 1.4 * picture.width(), 1e-6);
    EXPECT_NEAR(mutant->hit_box().centre().y, picture.centre().y, 1e-6);
    // The inner box is a share of the hit box, not of the picture: 0.5 of 1.4 gives 0.7. Its
    // offset of 10 moves the centre from 900 to 910.
    EXPECT_NEAR(mutant->internal_box().width(), 0.7 * picture.width(), 1e-6);
    EXPECT_NEAR(mutant->internal_box().centre().x, 910, 1e-6);
}

class Breeder : public Entity {
    using Entity::Entity;
    // Adds to the entity list while damage_all_entities is still working through it.
    void on_hit(DamageAmount, const HitOptions&) override {
        for (int i = 0; i < 20; ++i) stage().entities.spawn_entity("walker", 4);
    }
};

TEST_F(Entities, BornOfAHitAreSparedByIt) {
    EntityDefinition breeder = walker();
    breeder.id = "breeder";
    breeder.make = make_entity<Breeder>;
    services.definitions.add(breeder);
    spawn(4, 900, "breeder");
    stage->entities.damage_all_entities(1000);
    engine.step();
    // The newborn have 100 health and would all die of the 1000, so 20 left means that none was
    // touched.
    EXPECT_EQ(stage->entities.get_tracked_entity_count(), 20);
    EXPECT_EQ(stage->entities.action_stats.kills, 1);
}

TEST_F(Entities, TakenOffTheListStayOnScreen) {
    const Ref<Entity> mutant = spawn(4, 900);
    stage->entities.remove_entity(*mutant);
    engine.step();
    EXPECT_TRUE(stage->entities.all().empty());
    // Leaving the list ends only the tracking; the object itself stays in the display tree.
    EXPECT_TRUE(mutant.alive());
}

TEST_F(Entities, NeedAKnownIdAndLane) {
    EXPECT_FALSE(spawn(10, 900));
    EXPECT_FALSE(spawn(4, 900, "nobody"));
    EXPECT_FALSE(new_icon(services, *view, "nobody"));
    EXPECT_EQ(stage->entities.action_stats.spawned, 0);
    // Three calls come back empty, but only two of them log an error.
    expected_errors = 2;
}

TEST_F(Entities, SometimesSoundTheirOtherHitInPlaceOfAPlainSoundOnly) {
    for (const std::string usual : {"menacer-hit", "meat_shot"}) {
        EntityDefinition kind = walker();
        kind.id = "shouter_" + usual;
        // Outlasts the 20 hits of 1 below.
        kind.health = 1000;
        kind.hit_sound = usual;
        kind.hit_sound_alt = "menacer-hit-2";
        services.definitions.add(kind);
        const Ref<Entity> shouter = spawn(4, 1200, kind.id);
        sounds.clear();
        // The other sound is picked by chance, so it takes many hits to see it at least once.
        for (int hit = 0; hit < 20; ++hit) {
            shouter->take_damage(1);
            engine.advance(40ms);
        }
        const auto others = std::ranges::count_if(
            sounds, [](const std::string& path) { return path.find("menacer-hit-2") != std::string::npos; });
        EXPECT_EQ(others > 0, usual == "menacer-hit") << usual;
    }
}

class Behaviors : public OnTheRoad {
protected:
    Callback note(const std::string& word) {
        return [this, word] { story += word + " "; };
    }

    // Built after the base class has opened the road, which the spawn needs. It must stay above
    // runner, which refers into it.
    const Ref<Entity> boss = spawn_still(4, 900);
    BehaviorRunner& runner = boss->behaviors;
    std::string story;
};

TEST_F(Behaviors, RunTheirEventsInOrderThenTheQueueThenTheDefault) {
    runner.add_module({{"slam",
                        {.anims = {"attack", "hit"},
                         .pre = {note("pre")},
                         .prestep = {{"hit", note("prestep")}},
                         .animstep = {{"attack", 1, note("never")}, {"attack", 3, note("frame")}},
                         .step = {{"attack", note("step")}},
                         .post = {note("post")},
                         .default_next = "slam"}},
                       {"flinch", {.anims = {"hit"}, .pre = {note("flinch")}, .default_next = "rest"}},
                       {"rest", {.anims = {"move"}, .pre = {note("rest")}}}});
    // The queue goes before the default: slam names itself as next, yet flinch follows because it
    // is waiting. With the queue empty, flinch's default leads to rest.
    runner.push_behavior({"slam", "flinch"});
    runner.next_behavior();
    engine.advance(5s);
    // Frame 1 is where the attack begins, so its event does not fire, while that of frame 3 does.
    // The step event follows the attack, prestep comes before the hit, and post closes the
    // behavior.
    EXPECT_EQ(story, "pre frame step prestep post flinch rest ");
}

TEST_F(Behaviors, AreInterruptedOnlyWhereTheyAllowIt) {
    runner.add_module({{"guard",
                        {.anims = {"move", "move"},
                         .post = {note("post")},
                         .interruptible = true,
                         .step_interruptible = {false, true}}},
                       {"rest", {.anims = {"move"}}}});
    // The first guard starts at once and the second waits in the queue.
    runner.interrupt_behavior({"guard", "guard"});
    // Refused, since the first step is marked false even though the behavior as a whole can be
    // interrupted.
    runner.interrupt_behavior({"rest"});
    EXPECT_EQ(runner.current_behavior(), "guard");
    runner.advance_behavior();
    runner.interrupt_behavior({"rest"});
    EXPECT_EQ(runner.current_behavior(), "rest");
    // The waiting guard is still there: an interruption keeps the queue, and the refused rest was
    // not added to it. The broken-off guard does not run its post event.
    EXPECT_EQ(runner.behavior_queue().size(), 1U);
    EXPECT_EQ(story, "");
}

TEST_F(Behaviors, SurviveEventsThatEndThemAndUnknownDefaults) {
    // Both callbacks end the behavior from inside its own event list; the entries after them must
    // not run any more.
    const Callback skip = [&] { runner.next_behavior(); };
    const Callback quit = [&] { runner.remove_module(); };
    runner.add_module({{"lost", {.anims = {"hit"}, .default_next = "nowhere"}},
                       {"skip", {.anims = {"move"}, .pre = {skip, note("never")}, .default_next = "quit"}},
                       {"quit",
                        {.anims = {"attack", "hit"},
                         .step = {{"attack", note("quit")}, {"attack", quit}, {"attack", note("never")}}}}});
    runner.interrupt_behavior({"lost"});
    engine.advance(1s);
    // The unknown default is reported once when lost ends, and the runner can still be started
    // again afterwards.
    EXPECT_EQ(sandbox.logged("No behavior set for entity!"), 1);
    runner.interrupt_behavior({"skip"});
    engine.advance(1s);
    EXPECT_EQ(story, "quit ");
    EXPECT_FALSE(runner.has_module());
    expected_errors = 1;
}

}  // namespace
}  // namespace pellvane::test
