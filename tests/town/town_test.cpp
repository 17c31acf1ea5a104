/*
 * Plays whole town visits with simulated taps, keys and elapsed time, then checks both the scene
 * on screen and the city record or inventory behind it. The record, inventory or kind of store is
 * prepared first, because the visit starts from them, and the town is then entered through show,
 * arrive or come_out. The derived fixtures add a ready pump and a carried quest to the same
 * ground. Accessors such as visit() are asked again after a new entry, since an earlier visit's
 * objects no longer describe the scene.
 */
#include "road/bosses/enemy_vehicle.hpp"
#include "road/stage/entity.hpp"
#include "road/stage/monster_box.hpp"
#include "town/fixture.hpp"

namespace pellvane::test {
namespace {

using town::Mood;
using town::Townsperson;

// Arriving and leaving.

TEST_F(InTown, TheCrowdLinesUpAndNothingWorksUntilTheTruckHasParked) {
    // The store is tapped while the truck is still on its way in. That the tap was ignored is
    // proved further down, where the scene is still the town once the visit is idle.
    show({});
    wait(4600ms);
    tap("shop");
    EXPECT_FALSE(has("to-road"));
    wait_until([&] { return visit().idle(); });
    EXPECT_EQ(scene(), scene_id::town);
    double place = core().env.XC - 150;
    for (const auto& person : visit().townsfolk.living()) {
        // std::exchange hands back the place expected for this person and moves it on by 50, so
        // the line runs XC - 150, XC - 200, XC - 250, in the order of living().
        EXPECT_EQ(person->x, std::exchange(place, place - 50));
        EXPECT_NEAR(person->y, core().env.H - 140, 5);
        EXPECT_EQ(person->parent(), visit().stage.lane(3).group.get()) << "in front of the truck";
    }
}

TEST_F(InTown, TheBackdropIsLaidPanelByPanelWithItsMonstersInEach) {
    show({});
    std::string layers;
    // A child of another type adds no letter, so the string pins both number and order: four
    // pictures and then a monster box, three times over.
    for (const auto& child : visit().backdrop->children()) {
        if (dynamic_cast<const MonsterBox*>(child.get())) layers += 'm';
        if (dynamic_cast<const Picture*>(child.get())) layers += 'p';
    }
    EXPECT_EQ(layers, "ppppmppppmppppm");
}

TEST_F(InTown, EverySceneryLeavesItsMarkOnTheStreetAndTheStore) {
    for (const Scenery scenery : all_of_enum<Scenery>()) {
        world().get_current_city_data().scene = scenery;
        for (const town::StoreKind kind : {town::StoreKind::shop, town::StoreKind::garage, town::StoreKind::none}) {
            SCOPED_TRACE(fmt::format("{} in {}", static_cast<int>(kind), name_of(scenery)));
            build(kind);
            come_out();
            EXPECT_EQ(sandbox.logged("ERROR"), 0) << "a picture is missing";
        }
    }
}

TEST_F(InTown, ATapHurriesTheEntrance) {
    show({});
    pilot().click({400, 150});
    // wait_until returns the time that passed. Without a tap the entrance is still going on after
    // 4600ms, as the first test shows, so a result under 3500ms is the tap's doing.
    EXPECT_LT(wait_until([&] { return visit().idle(); }), 3500ms);
}

TEST_F(InTown, OnlyTheFirstTownOfAZoneRevealsRecipes) {
    // With no zone on record this arrival counts as the first in its zone, while the second one
    // below finds the zone already visited.
    world().visited_zones.clear();
    arrive();
    ASSERT_TRUE(has("recipe-card"));
    EXPECT_EQ(count("catfishtaco"), 1);
    EXPECT_TRUE(inv().getItem<RevealedMeats>()->ingredients.contains("catfishmeat"));
    wait(1100ms);
    // Both ways of closing the card are tried 1.1 seconds in. The two seconds that follow would
    // let a wrongly accepted close play out before the card is looked for.
    pilot().key("escape");
    pilot().click_name("recipe-continue");
    wait(2s);
    ASSERT_TRUE(has("recipe-card")) << "too early to close it";
    tap("recipe-continue");
    wait(1s);
    EXPECT_FALSE(has("recipe-card"));
    pilot().key("escape");
    EXPECT_EQ(pilot().top_scene(), scene_id::options);

    arrive();
    EXPECT_FALSE(has("recipe-card"));
}

TEST_F(InTown, ADropFromTheSkyLeavesNobodyToServe) {
    record().dead = {{2}};
    arrive({.air_entry = true});
    EXPECT_EQ(record().current_customers, Keys{"josh"});
    wait(50s);
    tap_truck();
    EXPECT_TRUE(shows("nobody left"));
    // A lambda, so that visit() is asked when the stains are counted, after the return from the
    // store, and not while the earlier visit is still on.
    const auto stains = [&] { return std::ranges::count(visit().stage.bits.all(), true, &StageBit::road_bound); };
    tap("shop");
    come_out();
    EXPECT_GE(stains(), 2) << "they are still there after a visit to the store";
}

TEST_F(InTown, PinataModeStillSpurtsUnderTheDroppedTruck) {
    core().settings.less_gruesome = true;
    arrive({.air_entry = true});
    EXPECT_TRUE(has("blood")) << "only the stains turn to confetti, as on the road";
    EXPECT_TRUE(visit().townsfolk.empty());
}

TEST_F(InTown, TheWheelCrushesASkeletonAndTheKitchenGetsOnlyTheLiving) {
    record() = {.current_customers = {"josh", "zoey", "firey", "skelly"}, .dead = {{8, 3}}};
    arrive();
    // The parentheses keep the comma between the names from splitting the macro's arguments, which
    // braces alone do not prevent. A list of one name needs none.
    EXPECT_EQ(record().current_customers, (Keys{"zoey", "firey", "skelly"}));
    EXPECT_EQ(record().dead, std::vector{3});
    tap_truck();
    wait(1s);
    // The truck was chosen a second earlier, so this tap must not divert the way to the kitchen,
    // which is the scene awaited next.
    tap("shop");
    wait_for_scene(scene_id::tacobuilder);
    wait(3s);
    EXPECT_TRUE(has("customer_firey"));
    EXPECT_FALSE(has("customer_zoey"));
    EXPECT_EQ(engine().physics.body_count(), 0u);
}

TEST_F(InTown, TheStoresHearTheCrowdAndLeadBack) {
    // The element type is deduced from the first pair, and the bare braces after it convert to
    // that type. The name serves both as the control to tap and as the scene it must open.
    for (const auto& [kind, name] : {std::pair{town::StoreKind::shop, "shop"}, {town::StoreKind::garage, "garage"}}) {
        build(kind);
        show({.fromTruck = true, .tacoDeliveredCount = 2});
        clear_the_street();
        tap(name);
        ASSERT_EQ(scene(), name);
        EXPECT_EQ(game->stores.town_list.size(), 3u);
        // Two tacos already count as fed here, although five still leave the crowd shivering in
        // the next test: the two limits are separate.
        EXPECT_TRUE(game->stores.town_fed);
        wait(2s);
        tap("back");
        wait_for_scene(scene_id::town);
        EXPECT_TRUE(has("to-road"));
    }
}

TEST_F(InTown, AnUnderfedCrowdShiversAsTheTruckLeaves) {
    // Five and six lie on either side of the limit.
    for (const auto& [tacos, shivers] : {std::pair{5, true}, {6, false}}) {
        new_game();
        show({.fromTruck = true, .tacoDeliveredCount = tacos});
        tap("to-road");
        const Ref<Townsperson> person = visit().townsfolk.living().front();
        const double before = person->x;
        // One step is enough: a shivering person is displaced within it, and a contented one must
        // not have moved at all, hence the exact comparison.
        wait(kStep);
        EXPECT_EQ(person->x != before, shivers);
        wait_for_scene(scene_id::worldmap);
    }
}

// The townsfolk.

TEST_F(InTown, MoodSetsThePace) {
    come_out();
    Townsperson& person = *visit().townsfolk.living().front();
    // The distance stays at 100, so the times stand for speeds of 100, 200 and about 333 a second.
    // The tolerance of 20 ms leaves room for arrival being noticed only on a frame.
    for (const auto& [mood, time] : {std::pair{Mood::normal, 1000}, {Mood::restless, 500}, {Mood::running, 300}}) {
        bool there = false;
        person.mood = mood;
        person.go_to(person.feet() + Point{-100, 0}, [&] { there = true; });
        EXPECT_NEAR(wait_until([&] { return there; }).count(), time, 20);
    }
}

TEST_F(InTown, TapsStartleOneTownspersonInFiveSecondsAndTheBubbleStaysOnScreen) {
    record().current_customers = {"josh"};
    for (const int waypoint : {5, 9}) {
        come_out();
        Townsperson& person = *visit().townsfolk.living().front();
        person.stand_on(*visit().townsfolk.waypoints.getWaypoint(waypoint));
        const double home = person.x;
        tap("townsperson-josh");
        EXPECT_EQ(person.x, home);
        const Bounds bubble = find("speech-bubble")->content_bounds();
        EXPECT_GE(bubble.xMin, 0);
        EXPECT_LE(bubble.xMax, core().env.W);
        // The first bubble is removed so that one found after the second tap could only be new.
        // That tap comes well within the five seconds, so there must be none.
        visit().kill_bubbles();
        wait(1s);
        tap("townsperson-josh");
        EXPECT_FALSE(has("speech-bubble"));
        engine().scenes.go_to(scene_id::worldmap);
        wait(3s);
    }
}

TEST_F(InTown, ABubbleOnShowGlidesToTheOtherSideAsTheEdgeComes) {
    record().current_customers = {"josh"};
    come_out();
    Townsperson& person = *visit().townsfolk.living().front();
    person.stop();
    person.go_to({20, person.feet().y});
    // The reading time of 20 seconds outlasts the 300 frames of 17 ms, about 5.1 seconds, so the
    // bubble is there to be measured throughout.
    person.bark("#scared_customer_barks", {.read_time = 20s});
    // Negative while the bubble is to the left of the speaker and positive to the right. Being
    // measured from the person, it leaves the walk itself out of the steps.
    const auto beside = [&] { return find("speech-bubble")->content_bounds().centre().x - person.x; };
    double side = beside(), widest_step = 0;
    for (int frame = 0; frame < 300; ++frame) {
        wait(17ms);
        widest_step = std::max(widest_step, std::abs(beside() - side));
        side = beside();
    }
    EXPECT_GT(side, 0);           // It has come round to the right, which is where the room is.
    EXPECT_LT(widest_step, 100);  // It once jumped the whole way, some 500, between two frames.
}

TEST_F(InTown, ABubbleComesDownUnderTheStoresSignsAndOnlyThere) {
    record().current_customers = {"josh"};
    come_out();
    Townsperson& person = *visit().townsfolk.living().front();
    // How far the bubble stands below where it is spoken.
    const auto lowered_by = [&](int waypoint, double font_size) {
        person.stop();
        person.stand_on(*visit().townsfolk.waypoints.getWaypoint(waypoint));
        person.bark("#scared_customer_barks", {.fontSize = font_size, .read_time = 20s});
        wait(1s);
        const DisplayObject& bubble = *find("speech-bubble");
        for (const Bounds& sign : visit().storefront->signs()) {
            EXPECT_FALSE(bubble.content_bounds().meets(sign)) << waypoint;
        }
        // The inner bracket is the bubble's usual height above the ground. With a root offset of
        // -90 and a height of 100 it gives 90 - 30 = 60, so a bubble at y 75 has been lowered by
        // 15.
        return bubble.y - (-person.root_offset().y - 0.3 * bubble.height());
    };
    // A tall bubble beside the store would reach up over its name.
    EXPECT_GT(lowered_by(5, 80), 0);
    EXPECT_DOUBLE_EQ(lowered_by(9, 40), 0);
}

TEST_F(InTown, TheBookHoldsUpImpatience) {
    arrive();
    tap("book");
    // Longer than the 47 seconds within which impatience must show below, so silence here means
    // the book holds it back. The lower bound of 29 seconds then shows that time spent reading was
    // not counted.
    wait(60s);
    EXPECT_FALSE(has("speech-bubble"));
    pilot().key("escape");
    const Ms waited = wait_until([&] { return has("speech-bubble"); });
    EXPECT_GT(waited, 29s);
    EXPECT_LT(waited, 47s);
}

TEST_F(InTown, AngryCustomersLeaveForGood) {
    show({.fromTruck = true, .unhappyCustomers = {"firey", "skelly", "josh"}});
    // The record changes at once, while the figures of those who leave stay on screen for a time
    // and have to be waited for.
    EXPECT_EQ(record().current_customers, Keys{"zoey"});
    EXPECT_TRUE(has("speech-bubble"));
    wait_until([&] { return !find("townsperson-josh"); });
    wait_until([&] { return !find("townsperson-firey"); });
    EXPECT_TRUE(has("townsperson-zoey"));
}

// The pump.

class AtThePump : public InTown {
protected:
    // The stock is set before the town is entered, and the street is cleared so that no
    // townsperson takes a tap meant for something else.
    AtThePump() {
        inv().setItemCount("gas", 0.6);
        inv().setItemCount("cash", 100);
        come_out();
        clear_the_street();
    }

    void buy() {
        tap("pump");
        pilot().click_name("alert-button-1");
    }
};

TEST_F(InTown, ThePumpTakesItsTapBeforeATownspersonInFrontOfIt) {
    inv().setItemCount("gas", 0.6);
    inv().setItemCount("cash", 100);
    for (const town::StoreKind kind : {town::StoreKind::shop, town::StoreKind::garage, town::StoreKind::none}) {
        build(kind);
        come_out();
        const Point pump = find("pump")->content_bounds().centre();
        town::Townsperson& person = *visit().townsfolk.living().front();
        person.stop();
        person.set_position(pump);
        person.startWander();
        wait(100ms);
        // Without this the test would prove nothing, since a person who had wandered off could not
        // compete for the click.
        ASSERT_TRUE(person.sprite->content_bounds().covers(pump));
        pilot().click(pump);
        wait(700ms);
        EXPECT_TRUE(has("alert-button-1")) << static_cast<int>(kind);
        EXPECT_FALSE(has("speech-bubble")) << static_cast<int>(kind);
        // Button 2 declines, so cash and gas are the same for the next kind of store.
        tap("alert-button-2");
    }
}

TEST_F(AtThePump, OneFeeFillsTheTankCanByCan) {
    buy();
    EXPECT_EQ(count("cash"), 70);
    // A can adds 1 and the tank ends at 3, so 0.6 becomes 1.6, 2.6 and then 3.0 instead of 3.6.
    // The first is in as soon as the purchase is confirmed, and a can takes just under two
    // seconds.
    for (const double gas : {1.6, 2.6, 3.0}) {
        EXPECT_DOUBLE_EQ(count("gas"), gas);
        wait(1000ms);
        EXPECT_FALSE(has("to-road"));
        // A click in the middle of a fill must not start a second sale, which the cash at the end
        // confirms: 100 - 30 = 70.
        pilot().click_name("pump");
        wait(960ms);
    }
    wait(100ms);
    EXPECT_TRUE(has("to-road"));
    tap("gas-sign");
    EXPECT_TRUE(shows("already full"));
    EXPECT_EQ(count("cash"), 70);
}

TEST_F(AtThePump, ARefusalOrAShortfallCostsNothing) {
    tap("pump");
    // The townsfolk's idle timers stand still while the offer is open, and both ways of declining
    // it, button and key, must set them going again.
    EXPECT_TRUE(visit().idle_timers.paused());
    tap("alert-button-2");
    EXPECT_FALSE(visit().idle_timers.paused());
    tap("pump");
    pilot().key("escape");
    wait(1s);
    EXPECT_FALSE(visit().idle_timers.paused());
    EXPECT_EQ(count("cash"), 100);

    // The fee is 30, so 18 leaves 12 to find.
    inv().setItemCount("cash", 18);
    tap("pump");
    EXPECT_TRUE(shows("$12 more"));
    EXPECT_DOUBLE_EQ(count("gas"), 0.6);
}

TEST_F(AtThePump, AnInterruptedFillIsCompletedAndSaved) {
    buy();
    wait(700ms);
    tap("options");
    EXPECT_EQ(count("gas"), 3);

    // Emptying the tank makes sure that the 3 read back after the restart comes from the rescue
    // and not from the first fill. The cash must still be 70, as a completed fill is not charged
    // twice.
    inv().setItemCount("gas", 0);
    show({.fromStore = true, .rescue = Rescue::fill_gas_tank});
    clear_the_street();
    tap("shop");
    restart();
    inv().read();
    EXPECT_EQ(count("gas"), 3);
    EXPECT_EQ(count("cash"), 70);
}

// Raids.

TEST_F(InTown, RaidsComeNowAndThenButNeverToABeatenTown) {
    const auto raids_in = [&](int returns, const TownParams& params) {
        int raids = 0;
        show(params);
        for (int i = 0; i < returns; ++i) {
            wait(3600ms);
            // The comparison adds 1 when a raid is on. It must be made before show, which replaces
            // the visit.
            raids += visit().phase() == Phase::fighting;
            show(params);
        }
        return raids;
    };
    record().current_customers.clear();
    EXPECT_EQ(raids_in(15, {.fromTruck = true, .unhappyCustomers = {"josh"}}), 0);
    record().action_complete = false;
    // Accepts 4 to 20 raids in 60 returns, around one in five. The wide margin is there because
    // raids come by chance.
    EXPECT_NEAR(raids_in(60, {.fromTruck = true, .unhappyCustomers = {"josh"}}), 12, 8);
}

TEST_F(InTown, ARaidIsWonByShooting) {
    record().action_complete = false;
    come_out();
    visit().raid.sound_the_alarm();
    tap("shop");
    EXPECT_FALSE(has("options"));
    // The condition also does the shooting: whenever it is evaluated it clicks on the mutants
    // whose centre has come left of 1000, and it ends the wait once the record says the raid is
    // over.
    wait_until([&] {
        for (const Ref<Entity>& mutant : visit().stage.entities.all()) {
            if (const Point at = mutant->hit_box().centre(); at.x < 1000) pilot().click(at);
        }
        return record().action_complete;
    });
    EXPECT_GE(visit().stage.entities.action_stats.kills, 3);
    wait(3s);
    EXPECT_FALSE(visit().truck.vehicle->can_fire_gun);
    EXPECT_EQ(visit().townsfolk.living().front()->x, core().env.XC - 150);
    tap("gas-sign");
    EXPECT_TRUE(shows("already full"));
}

TEST_F(InTown, EveryWayOfLosingErasesTheGameAndLeadsToTheTitle) {
    for (const Rescue rescue : {Rescue::none, Rescue::detonate_truck, Rescue::attack_truck, Rescue::game_over}) {
        SCOPED_TRACE(name_of(rescue));
        new_game();
        record().action_complete = false;
        inv().setItemCount("health", 20);
        show({.fromStore = true, .rescue = rescue});
        // The other three rescues bring on the defeat by themselves. Without one, a raid has to be
        // started and left unanswered.
        if (rescue == Rescue::none) {
            visit().raid.sound_the_alarm();
            pilot().key("escape");  // The options are no shelter.
        }
        wait_until([&] { return visit().phase() == Phase::game_over; });
        wait(10s);
        pilot().key("escape");
        wait(1100ms);
        EXPECT_FALSE(has("to-road"));
        tap("back");
        ASSERT_EQ(scene(), scene_id::title);
        EXPECT_FALSE(has("continue"));
        EXPECT_FALSE(std::filesystem::exists(sandbox.saves() / file_save_inv));
    }
}

// Deliveries.

class WithAQuest : public InTown {
protected:
    // The quest is taken by value so that the reward can be fixed without touching the caller's
    // copy. The 100 is what the payment tests look for on top of initial_cash.
    void carry(QuestRecord quest) {
        quest.reward = 100;
        inv().put(std::make_shared<QuestRecord>(quest));
    }
};

TEST_F(WithAQuest, TheRoadWaitsForABoardingPassenger) {
    world().get_current_city_data().quest =
        std::make_shared<QuestRecord>(QuestRecord{.start = 2, .destination = 4, .kind = QuestKind::fugitive});
    progress().quests.accept_quest(progress().quests.get_tacobuilder_quest()->id, "zoey");
    show({.fromTruck = true, .questing_customer = "zoey"});
    EXPECT_TRUE(inv().getItem<QuestRecord>());
    EXPECT_EQ(record().current_customers, (Keys{"josh", "firey"}));
    tap("to-road");
    // The first tap must have no effect while zoey is still walking to the truck, although she has
    // already left the record.
    EXPECT_TRUE(visit().idle());
    wait_until([&] { return !find("townsperson-zoey"); });
    tap("to-road");
    wait_for_scene(scene_id::worldmap);
}

TEST_F(WithAQuest, ADeliveredFugitivePaysAndStays) {
    // City 2 is the town being entered, so destination 2 means arrived and 4 means still on the
    // way.
    carry({.destination = 2, .kind = QuestKind::fugitive, .active_passenger = "skelly"});
    arrive();
    tap("shop");
    wait(5s);
    EXPECT_EQ(count("cash"), initial_cash + 100);
    EXPECT_FALSE(progress().quests.has_quest());
    EXPECT_EQ(record().current_customers.back(), "skelly");
}

TEST_F(WithAQuest, OtherwiseTheLoadStaysAboard) {
    // The first load is at its destination but is no fugitive, and the second is a fugitive bound
    // elsewhere. Neither is handed over here.
    for (const QuestRecord& quest : {QuestRecord{.destination = 2},
                                     {.destination = 4, .kind = QuestKind::fugitive, .active_passenger = "skelly"}}) {
        progress().quests.init();
        carry(quest);
        arrive();
        wait(5s);
        EXPECT_TRUE(progress().quests.has_quest());
        EXPECT_EQ(record().current_customers.size(), 3u);
    }
}

TEST_F(WithAQuest, TheCopEndsItUnpaidAndRunsOverTheLine) {
    // Copied, not referenced, because cop_state is changed on it. The second quest has reached its
    // destination and would otherwise pay, so the unchanged cash shows that the cop comes first.
    for (QuestRecord quest : {QuestRecord{.destination = 4},
                              {.destination = 2, .kind = QuestKind::fugitive, .active_passenger = "skelly"}}) {
        new_game();
        quest.cop_state = CopState::busted;
        carry(quest);
        arrive();
        ASSERT_EQ(visit().phase(), Phase::fighting);
        Ref<SpeechBubble> said;
        const Ms before_he_speaks =
            wait_until([&] { return (said = Bubbles::speechBubbleGroup(*find("cop-visit")->as_group())) != nullptr; });
        const auto& car = dynamic_cast<const EnemyVehicle&>(*find("Cop Car")).vehicle;
        EXPECT_EQ(said->local_to_content(), car->local_to_content() + Point(50, -150));
        EXPECT_EQ(said->bubbleText->font_size(), 20);
        // The two waits are added because the first has already used up part of the visit.
        EXPECT_GT(before_he_speaks + wait_until([&] { return has("to-road"); }), 9s);
        EXPECT_FALSE(progress().quests.has_quest());
        EXPECT_EQ(count("cash"), initial_cash);
        EXPECT_EQ(record().current_customers, Keys{});
    }
}

}  // namespace
}  // namespace pellvane::test
