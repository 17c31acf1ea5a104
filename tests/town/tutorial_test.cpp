/*
 * Checks the town's step-by-step tutorial: which step is shown, which controls it lets through,
 * and how its progress survives scenes and restarts. Progress is a step number kept in the
 * inventory, so a test can jump to a step by writing it before entering the town. Cash, customers
 * and the kind of store then decide whether the step can be shown or has to wait.
 */
#include "town/fixture.hpp"

namespace pellvane::test {
namespace {

using town::Control;

class TownTutorial : public InTown {
protected:
    TownTutorial() {
        new_game(true);
        inv().setItemCount("gas", 1);
    }

    // Returns a reference into the inventory, so tests both read and set the step through it. It
    // is called anew each time because new_game and restart may replace what it refers to.
    int& step() { return inv().ensure<TownFtue>()->index; }
    bool shows_step(int number) { return shows(game->kit.strings.getindex("#town_tutorial_mobile", number)); }

    /// By the main menu, a restart and Continue, which opens the map.
    void quit_and_continue() {
        tap("options");
        tap("menu-button");
        // Drops the running game, so the step found afterwards must have come from the save.
        restart();
        engine().scenes.go_to(scene_id::title);
        wait(1s);
        tap("continue");
        wait_for_scene(scene_id::worldmap);
        wait(3s);
        arrive();
    }
};

TEST_F(TownTutorial, TheArrowPointsAtTheTruckOnEveryShapeOfScreen) {
    for (const auto& [device, screen] : {std::pair{DeviceProfile::desktop, Size{1136, 640}},
                                         {DeviceProfile::desktop, Size{1280, 1024}},
                                         {DeviceProfile::android, Size{1560, 720}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        // The restart discards the game that the fixture's constructor set up, so the tutorial has
        // to be started again.
        restart(device, screen);
        new_game(true);
        come_out();
        const auto arrow = find("tutorial_arrow");
        ASSERT_TRUE(arrow);
        const Point tip = arrow->position() + Point{0, 40};
        // The roof's taco stands a little above what can be tapped.
        Bounds truck = visit().truck.vehicle->look.touchbox->content_bounds();
        // Y grows downwards, so taking 20 off raises the top edge.
        truck.yMin -= 20;
        EXPECT_TRUE(truck.covers(tip)) << tip.y << " against " << truck.yMin;
    }
}

TEST_F(TownTutorial, AStepLetsOnlyItsOwnControlsThrough) {
    come_out();
    clear_the_street();
    for (const char* name : {"book", "shop", "pump", "to-road"}) tap(name);
    EXPECT_TRUE(visit().idle());
    EXPECT_FALSE(has("alert-button-1"));
    EXPECT_TRUE(shows_step(1));

    build(town::StoreKind::garage);
    // The same first step that held back four controls lets the garage through, so what is allowed
    // depends on the control and not on the visit being idle.
    come_out();
    clear_the_street();
    tap("garage");
    EXPECT_EQ(scene(), scene_id::garage);
}

TEST_F(TownTutorial, AStepThatCannotBeCarriedOutWaits) {
    struct Case {
        int step;
        int cash;
        bool people;
        town::StoreKind store = town::StoreKind::shop;
    };
    // Each case lacks something its step needs: the fifth has a garage in place of the shop, and
    // the seventh has 20 in cash where the pump asks 30. The tutorial then hides, blocks nothing
    // and keeps its number.
    for (const Case& each :
         {Case{1, 20, false}, {3, 20, true}, {5, 20, true, town::StoreKind::garage}, {6, 20, false}, {7, 20, true}}) {
        SCOPED_TRACE(each.step);
        step() = each.step;
        inv().setItemCount("cash", each.cash);
        record().current_customers = each.people ? Keys{"josh"} : Keys{};
        build(each.store);
        come_out();
        EXPECT_FALSE(has("tutorial"));
        EXPECT_TRUE(visit().tutorial.on_click(Control::to_road));
        EXPECT_EQ(step(), each.step);
    }
}

TEST_F(TownTutorial, TheLastStepsLeadToAFullTank) {
    step() = 6;
    come_out();
    EXPECT_TRUE(shows_step(6));
    EXPECT_TRUE(visit().tutorial.on_click(Control::shop));
    // Exactly the pump's fee, without which the seventh step would wait.
    inv().setItemCount("cash", 30);
    come_out();
    clear_the_street();
    tap("pump");
    // The step's text gives way to the pump's offer and returns when the offer is declined, so a
    // refusal does not count as progress.
    EXPECT_FALSE(shows_step(7));
    tap("alert-button-2");
    EXPECT_TRUE(shows_step(7));
    tap("pump");
    tap("alert-button-1");
    EXPECT_TRUE(shows_step(8));
    tap("book");
    EXPECT_TRUE(has("recipe_book")) << "the touch that ends it is not taken";
    EXPECT_TRUE(inv().getItem<TownFtue>()->completed);

    new_game(true);
    come_out();
    EXPECT_TRUE(shows_step(1));
}

TEST_F(TownTutorial, TheRecipeCardClosesAtEveryStep) {
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        step() = number;
        world().visited_zones.clear();
        arrive();
        wait(1600ms);
        tap("recipe-continue");
        wait(1s);
        EXPECT_FALSE(has("recipe-card"));
        // Closing the card is itself what steps 3 and 8 wait for, so they move on to 4 and 9. The
        // others must not be advanced by it.
        EXPECT_EQ(step(), number == 3 || number == 8 ? number + 1 : number);
    }
}

TEST_F(TownTutorial, EveryStepIsTakenUpAgainAfterQuitting) {
    for (const int number : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(number);
        new_game(true);
        world().save_world();
        *inv().ensure<WorldFtue>() = {{.completed = true}};
        step() = number;
        inv().setItemCount("gas", 1);
        // Step 7 needs the fee of 30 to be shown at all.
        inv().setItemCount("cash", number == 7 ? 30 : 20);
        come_out();
        quit_and_continue();
        EXPECT_EQ(step(), number);
        EXPECT_EQ(shows_step(number), number != 3) << "the third waits for new recipes";
    }
}

TEST_F(TownTutorial, TheSecondStepKeepsAngryCustomersAndHandsOutToppingsOnce) {
    step() = 2;
    show({.fromTruck = true, .unhappyCustomers = {"josh"}});
    EXPECT_EQ(record().current_customers.size(), 3u);
    // A marker value: a second handout of toppings would show up as a different count. The
    // language message makes the tutorial show its text again, and the later entries do so by
    // other routes.
    inv().setItemCount("cheese", 1);
    visit().kill_bubbles();
    core().messages.send_message<msg::LanguageUpdate>();
    wait(1s);
    EXPECT_TRUE(shows_step(2));
    EXPECT_EQ(count("cheese"), 1);

    for (const TownParams& again : {TownParams{.fromCredits = true}, TownParams{.fromStore = true}}) {
        show(again);
        EXPECT_TRUE(shows_step(2));
        EXPECT_EQ(count("cheese"), 1) << "they are handed out once";
    }
}

}  // namespace
}  // namespace pellvane::test
