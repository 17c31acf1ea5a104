/*
 * Checks the display of supplies and its buttons, both with a truck on the road and in the town,
 * garage, map and slot machine layouts. Amounts are put into the inventory or changed through the
 * controller, then read back from the icons' labels and bars. HudTest::open swaps layouts for
 * tests without a truck, while set_out loads the road's layout along with one. Taps go through the
 * pilot at an icon's place on the screen, so the layout must be loaded and shown first.
 */
#include "fixture.hpp"
#include "road/truck/hud/buttons.hpp"

namespace pellvane::test {
namespace {

class HudTest : public TruckTest {
protected:
    // Unloads whatever is there first, then waits 600ms so that tests measure and tap icons after
    // their entrance.
    void open(HudLayout layout) {
        hud.unload();
        hud.load(layout);
        hud.show();
        engine.advance(600ms);
    }

    // Casting to a reference throws std::bad_cast if the icon is of another type. The icon must
    // exist in the loaded layout, as the pointer is used unchecked.
    template <class Element>
    Element& element(HudKey key) {
        return dynamic_cast<Element&>(*hud.get_hud_icon(key));
    }
    Point icon(HudKey key) { return hud.get_hud_icon(key)->base->local_to_content(); }
    void tap_icon(HudKey key) { pilot.click(icon(key)); }
    bool says(const char* id) { return pilot.find_text(game.kit.strings.getString(id)).has_value(); }
};

TEST_F(HudTest, ATankLastsExactlyItsRouteAndThenRunsDryOnce) {
    set_out();
    int dry = 0;
    double driven = 0;
    view->listen(controller.on_fuel_empty, [&] { ++dry; });
    view->each_frame([&] {
        driven += to_seconds(kStep) * truck->stats.fuel_consumption_rate;
        // Pauses the engine once three units of route are covered. The window is narrow because
        // driven keeps growing, and a later begin must not be paused again.
        if (driven >= 3 && driven < 3.001) controller.pause_fuel_consumption();
    });
    controller.begin_consume_fuel();
    // Starting twice must not burn at twice the rate: 30 seconds use one unit, so three units last
    // 90. At 95 seconds the pause has kept the tank from running dry.
    controller.begin_consume_fuel();
    engine.advance(30s);
    EXPECT_EQ(reading(HudKey::gas), "2.0");
    engine.advance(65s);
    EXPECT_EQ(dry, 0);

    controller.begin_consume_fuel();
    engine.advance(1s);
    EXPECT_EQ(dry, 1);
    EXPECT_EQ(inv.getItemCount("gas"), 0);
}

TEST_F(HudTest, StoppingRoundsTheGasButGivesNoneToAnErasedGame) {
    inv.setItemCount("gas", 2.46);
    controller.stop_fuel_consumption();
    // Gas is rounded to one decimal, so 2.46 becomes 2.5. With the inventory destroyed, the same
    // call must not create a gas item.
    EXPECT_EQ(inv.getItemCount("gas"), 2.5);
    inv.destroy();
    controller.stop_fuel_consumption();
    EXPECT_TRUE(inv.items().empty());
}

TEST_F(HudTest, ALargeGainCountsUpAndALossShowsAtOnce) {
    inv.setItemCount("gas", 0);
    open(HudLayout::town);
    const HudBar& bar = element<HudGauge>(HudKey::gas).bar();
    controller.set_fuel(3, 2s);
    engine.advance(1s);
    EXPECT_EQ(reading(HudKey::gas), "1.5");
    // Halfway through the two seconds the label shows 1.5 of 3 and half of the 120 long bar is
    // missing. The later fall to 1 ignores the two seconds asked for.
    EXPECT_NEAR(bar.missing(), 60, 2);
    engine.advance(1100ms);
    EXPECT_EQ(reading(HudKey::gas), "3.0");
    EXPECT_EQ(bar.missing(), 0);
    controller.set_fuel(1, 2s);
    EXPECT_EQ(reading(HudKey::gas), "1.0");
}

TEST_F(HudTest, BarsCopeWithTooMuchAndWithNoMaximum) {
    inv.setItemCount("health", 1500);
    inv.setItemCount("armor", 200);
    open(HudLayout::garage);
    // More health than the maximum must give a full bar and not a negative gap. Armor without a
    // maximum leaves the whole 120 missing, instead of dividing by zero.
    EXPECT_EQ(element<HudGauge>(HudKey::health).bar().missing(), 0);
    EXPECT_EQ(element<HudArmor>(HudKey::armor).bar().missing(), 120);
}

TEST_F(HudTest, TheRoadsRowIsCentredWhateverIsFitted) {
    set_out();
    // The places fit icons 105 apart: two of them stand 52.5 either side of the centre, and five
    // reach 210 to each side with the rockets in the middle.
    EXPECT_EQ(icon(HudKey::scrap).x, core.env.XC - 52.5);
    set_out_with({"supercharger", "flamethrower", "rocketlauncher"});
    EXPECT_EQ(icon(HudKey::rockets).x, core.env.XC);
    EXPECT_EQ(icon(HudKey::charger).x, core.env.XC + 210);
}

TEST_F(HudTest, LongNumbersInTheRoadsRowStayApart) {
    for (const char* item : {"scrap", "cash"}) inv.setItemCount(item, 12345);
    inv.setItemCount("rockets", 10);
    set_out_with({"rocketlauncher"});
    // The bounds include the label, so five digits make an icon wider and could push it into its
    // neighbour.
    const auto box = [&](HudKey key) { return hud.get_hud_icon(key)->content_bounds(); };
    EXPECT_LT(box(HudKey::scrap).xMax, box(HudKey::cash).xMin);
    EXPECT_LT(box(HudKey::cash).xMax, box(HudKey::rockets).xMin);
}

TEST_F(HudTest, TheStakeIsOnTheLeftAndLongNumbersStayOnScreen) {
    inv.setItemCount("cash", 12500);
    for (const auto& [layout, stake] :
         {std::pair{HudLayout::slotmachine, HudKey::scrap}, {HudLayout::slotmachine_garage, HudKey::cash}}) {
        open(layout);
        EXPECT_EQ(icon(stake), Point(45, 45));
        const Bounds cash = hud.get_hud_icon(HudKey::cash)->content_bounds();
        EXPECT_TRUE(cash.xMin >= 0 && cash.xMax <= core.env.W);
    }
}

TEST_F(HudTest, ThePropaneButtonLightsTheFlameUntilTheTankIsEmpty) {
    inv.setItemCount("propane", 10);
    set_out_with({"flamethrower"});
    engine.advance(600ms);
    // Pressing the button and letting go elsewhere must not light the flame.
    pilot.drag(icon(HudKey::propane), {900, 400});
    EXPECT_FALSE(truck->upgrades.flame_lit()) << "slid off";
    engine.advance(1s);

    const auto target = crate(5, truck->get_front().x + 100);
    tap_icon(HudKey::propane);
    EXPECT_TRUE(element<PropaneButton>(HudKey::propane).glowing());
    // The tap belongs to the button, so it must not also fire the gun at the spot beneath it.
    EXPECT_FALSE(truck->gun.firing());
    engine.advance(2s);
    EXPECT_LT(target->health, target->max_health);
    // Two seconds use up the ten units of propane, after which another tap has nothing to light.
    EXPECT_EQ(reading(HudKey::propane), "0");

    tap_icon(HudKey::propane);
    EXPECT_FALSE(element<PropaneButton>(HudKey::propane).glowing());
}

TEST_F(HudTest, TheChargerButtonAsksForTheDashUnlessItsTouchIsCancelled) {
    set_out_with({"supercharger"});
    int dashes = 0;
    truck->start_turbo = [&] { return ++dashes > 0; };
    engine.advance(600ms);
    pilot.press(icon(HudKey::charger));
    // The cancel comes between press and release, so that release must not ask for a dash; the tap
    // after it gives the one counted.
    hud.cancel_touch();
    pilot.release();
    tap_icon(HudKey::charger);
    EXPECT_EQ(dashes, 1);
}

TEST_F(HudTest, HidingUnloadsAndCallsBackUnlessItIsCutShort) {
    int hidden = 0;
    open(HudLayout::town);
    // The callbacks add 10 and 1 so that the total tells which ran. Showing again drops the first,
    // and a total of 1 proves that just the second was called.
    hud.hide(*view, [&] { hidden += 10; });
    EXPECT_FALSE(hud.is_active());
    hud.show();
    hud.hide(*view, [&] { ++hidden; });
    engine.advance(4s);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(hud.get_hud_icon(HudKey::gas));

    open(HudLayout::town);
    hud.hide(*view, [&] { ++hidden; });
    // Loading another layout also cuts the hiding short: its callback is dropped, and the new
    // icons must not be unloaded when the old hide would have finished.
    hud.load(HudLayout::garage);
    engine.advance(4s);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(hud.get_currency_icon());
}

TEST_F(HudTest, TheMapsHelpWaitsForItsTutorial) {
    inv.ensure<Ftue>()->enabled = true;
    bool teaching = true;
    int closed = 0;
    // The HUD asks this listener whether a lesson is running; while it answers true, a tap opens
    // no help.
    view->listen(hud.tutorial_active, [&] { return teaching; });
    view->listen(hud.hud_button_click, [&] { ++closed; });
    open(HudLayout::world);
    tap_icon(HudKey::gas);
    engine.advance(1s);
    EXPECT_FALSE(says("#hud-gas"));

    teaching = false;
    tap_icon(HudKey::gas);
    engine.advance(1s);
    EXPECT_TRUE(says("#hud-gas"));
    engine.advance(6s);
    // Nothing is tapped in these six seconds, so the help closes by itself and reports that once.
    EXPECT_EQ(closed, 1);
}

TEST_F(HudTest, TheMechanicAnswersOnceASecond) {
    int speeches = 0;
    view->listen(hud.mechanic_speaks, [&](const DialogOptions&) { ++speeches; });
    open(HudLayout::garage);
    tap_icon(HudKey::scrap_gar);
    tap_icon(HudKey::scrap_gar);
    // Two taps at the same moment give one speech, and a second later the mechanic answers again.
    EXPECT_EQ(speeches, 1);
    engine.advance(1s);
    tap_icon(HudKey::scrap_gar);
    EXPECT_EQ(speeches, 2);
}

TEST_F(HudTest, ACityFactKeepsClearOfTheMapsTruckAndFadesInTime) {
    const auto fact = [&] { return engine.display.root().find("city-fact"); };
    const auto on_the_canvas = [&] {
        const Bounds box = fact()->content_bounds();
        return box.xMin >= 0 && box.xMax <= core.env.W;
    };
    open(HudLayout::world);
    pilot.click_name("hud-city");
    EXPECT_LT(fact()->x, core.env.XC);
    EXPECT_TRUE(on_the_canvas());
    EXPECT_DOUBLE_EQ(fact()->as_group()->children().front()->content_width(), core.env.XC + 40);
    engine.advance(6s);
    hud.kill_facts();
    EXPECT_FALSE(fact());

    // With the map's truck near the left edge, the fact moves from its usual left side to the
    // right.
    game.world.map_view = [] { return MapView{.truck = Bounds::around({100, 300}, {100, 50})}; };
    pilot.click_name("hud-city");
    engine.advance(11s);
    EXPECT_GT(fact()->x, core.env.XC);
    EXPECT_TRUE(on_the_canvas());
    // A click while the fact is still up at 11 seconds does not give it a fresh stay, as it is
    // gone two seconds later.
    pilot.click_name("hud-city");
    engine.advance(2s);
    EXPECT_FALSE(fact());
}

}  // namespace
}  // namespace pellvane::test
