// Whole visits, played with the mouse.

#include "core/display/outlined_object.hpp"
#include "kitchen/customers/speaker.hpp"
#include "kitchen/fixture.hpp"

namespace pellvane::test {
namespace {

using Keys = std::vector<std::string>;

class Service : public InTheKitchen {
protected:
    // Puts the quest on the current city and names no passenger, so the ride is still to be
    // offered by a customer.
    void let_a_fugitive_wait() {
        world().get_current_city_data().quest = std::make_shared<QuestRecord>(
            QuestRecord{.id = "1-2", .start = 1, .destination = 2, .kind = QuestKind::fugitive, .reward = 100});
    }

    /// The lit outlines on the order sheet, the taco's first: "g" for green and "r" for red.
    std::string clues() {
        // Letters follow the order in which `visible()` lists the outlines. Those centred off the
        // sheet are skipped, so that lit objects elsewhere do not count as clues.
        std::string lit;
        const Bounds sheet = pilot().find_name("order_group_1")->area;
        for (const Sighting& seen : pilot().visible()) {
            const auto* icon = dynamic_cast<const OutlinedObject*>(seen.object.get());
            if (!icon || !icon->effect->isVisible || !sheet.covers(seen.area.centre())) continue;
            lit += icon->effect->fill.g > 0.5 ? 'g' : 'r';
        }
        return lit;
    }

    /// A new game on a screen of that size, in the kitchen's state of the other tests.
    void boot_on(Size screen, DeviceProfile device = DeviceProfile::desktop) {
        EngineOptions options = sandbox.options(device);
        options.screen = screen;
        game.reset();
        game.emplace(GameOptions{.engine = options, .open_first_scene = false});
        // The new game has neither the test's town scene nor its order hook until this runs.
        set_up();
    }

    /// The box of the frontmost speech bubble, on the canvas.
    Bounds bubble_box() {
        const auto seen = pilot().find_name("speech-bubble");
        // An empty box has no height, so a missing bubble fails the height checks.
        if (!seen) return {};
        const auto& body = dynamic_cast<const BubbleBody&>(*seen->object);
        return body.bubble->content_transform().apply(body.bubble->local_bounds());
    }
};

// A cheese taco costs $4 and a quick one earns a $1 tip, so three give $12.00 of sales, $3.00 of
// tips and $15.00 in the register.
TEST_F(Service, ThreeRightOrdersFillRegisterJarAndWallet) {
    core().inv.ensure<Statistics>();
    enter({"coodee", "josh", "skelly"});
    for (int customer = 0; customer < 3; ++customer) serve({"cheese"});
    pilot().wait(3200ms);
    EXPECT_EQ(see().register_text, "$15.00");
    EXPECT_TRUE(shows_picture("cash_2"));
    await(&KitchenSight::results);
    pilot().wait(1s);
    for (const char* figure : {"$12.00", "$3.00", "100%"}) EXPECT_TRUE(reads(figure)) << figure;
    close_up();

    EXPECT_EQ(held("cash"), initial_cash + 15);
    EXPECT_EQ(held("cheese"), kStock - 3);
    const Statistics& statistics = *core().inv.getItem<Statistics>();
    EXPECT_EQ(statistics.score, 15);
    EXPECT_EQ(statistics.tacos.at("cheesetaco"), 3);
    EXPECT_EQ(statistics.happy_customers, 3);
    EXPECT_TRUE(town->fromTruck && town->unhappyCustomers.empty());
    EXPECT_EQ(town->tacoDeliveredCount, 3);
    EXPECT_EQ(town->townType, Scenery::desert);
}

// The order wants two onions and no cilantro. The first attempt has one cilantro, which leaves the
// name of the taco intact, since it is a held filling, but makes the order wrong.
TEST_F(Service, ASpecialOrderFoldsRedIsCorrectedAndPaidWithoutATipIfSlow) {
    const CustomerOrder order{{taco("asadataco", {"onions"}, {"cilantro"})}};
    orders = {order};
    enter({"josh"});
    make({"asadameat", "onions", "onions", "cilantro"});
    EXPECT_EQ(see().tortilla->folded_as, "asadataco");
    // The taco and the cilantro are red and the onions green, as their amount is right.
    EXPECT_EQ(clues(), "rgr");

    // The same button opens a folded taco again, which puts the clues out.
    fold();
    EXPECT_EQ(clues(), "");
    // Only its left edge shows from under the onions.
    drag(pilot().locate_name("ingredient_cilantro") - Point{25, 0}, see().trays.at("mold").at);
    // Long enough to lose the tip, so the cash below grows by the bare price.
    pilot().wait(10s);
    fold();
    EXPECT_EQ(clues(), "ggg");
    hand_over();
    close_up();
    EXPECT_EQ(held("cash"), initial_cash + price_of(order, core().prices));
    EXPECT_EQ(held("onions"), kStock - 2);
    EXPECT_EQ(held("cilantro"), kStock);
}

// Firey's wrong taco is paid for at first: $5.00 goes into the register and two pieces of mold
// leave the tray. Both are reversed only when the complainer turns up, and Josh is then served as
// usual.
TEST_F(Service, AWrongTacoBringsItsComplainerTheRefundAndTheIngredientsBack) {
    enter({"firey", "josh"});
    serve({"mold", "mold"});
    pilot().wait(2500ms);
    EXPECT_EQ(see().register_text, "$5.00");
    EXPECT_EQ(in_tray("mold"), kStock - 2);

    await(&KitchenSight::complainer);
    pilot().wait(2s);
    EXPECT_EQ(see().register_text, "$0.00");
    EXPECT_EQ(in_tray("mold"), kStock);
    EXPECT_TRUE(reads(text_of("#not-enough")) && reads(text_of("#too-many")));
    EXPECT_FALSE(shows_picture("cash_1"));
    // The board is locked during a complaint, so this drag must not take anything from the tray,
    // while the pause button still has to work.
    add("cheese");
    EXPECT_EQ(in_tray("cheese"), kStock) << "the board is locked";
    pilot().click_name("pause_button");
    EXPECT_TRUE(see().paused);
    pilot().click_name("resume_button");

    // `make` waits for `ready`, so this taco is not begun while the board is locked.
    serve({"cheese"});
    close_up();
    EXPECT_EQ(held("cash"), initial_cash + 5) << "the wait for the complainer costs no tip";
    EXPECT_EQ(held("mold"), kStock);
    EXPECT_EQ(town->unhappyCustomers, Keys{"firey"});
}

// Escape switches the pause on and off. The first pause starts before the complaint is due and
// holds it back for all of its 20 seconds. The second starts during the complaint, which runs out
// meanwhile, so the complainer is gone although the game is still paused.
TEST_F(Service, APauseDelaysAComplaintButDoesNotLengthenIt) {
    enter({"firey", "josh"});
    serve({"mold"});
    pilot().key("escape");
    pilot().wait(20s);
    EXPECT_FALSE(see().complainer);
    EXPECT_EQ(see().in_line, 2);
    pilot().key("escape");

    await(&KitchenSight::complainer);
    pilot().key("escape");
    pilot().wait(60s);
    EXPECT_FALSE(see().complainer);
    pilot().key("escape");
    serve({"cheese"});
    close_up();
    EXPECT_EQ(held("cash"), initial_cash + 5);
}

// After the second wrong taco the line is empty, but a complaint is still to come. Results shown
// at that point would leave out its refund, and the cash would not be back at its starting amount.
TEST_F(Service, TheResultsWaitForTheLastComplainer) {
    enter({"firey", "josh"});
    serve({"mold"});
    serve({"onions"});
    pilot().wait_until([&] { return see().in_line == 0; }, "an empty line");
    await(&KitchenSight::complainer);
    EXPECT_FALSE(see().results);
    close_up();
    EXPECT_EQ(held("cash"), initial_cash);
    EXPECT_EQ(town->unhappyCustomers, (Keys{"firey", "josh"}));
}

// Firey leaves without his folded taco, which is cleared: the cheese is back in its tray and Josh
// finds an open tortilla. A cancelled order makes a customer unhappy just as giving up does.
TEST_F(Service, OneGivesUpTheNextIsCancelledAndTheNextVisitHasATortilla) {
    enter({"firey", "josh"});
    make({"cheese"});
    pilot().wait_until([&] { return !see().customer; }, "giving up", 37s);
    await(&KitchenSight::ready);
    EXPECT_EQ(see().customer->id, "josh");
    EXPECT_FALSE(see().tortilla->folded_as);
    EXPECT_EQ(in_tray("cheese"), kStock);
    pilot().click_name("order_cancel_button");
    close_up();
    EXPECT_EQ(town->unhappyCustomers, (Keys{"firey", "josh"}));
    EXPECT_EQ(held("cash"), initial_cash);

    // A second visit in the same game must start with an empty register and count only its own
    // deliveries.
    enter({"zoey"});
    EXPECT_EQ(see().register_text, "$0.00");
    serve({"cheese"});
    close_up();
    EXPECT_EQ(town->tacoDeliveredCount, 1);
}

// The cheese is picked up after the last customer has left and is held until the results are up.
// If letting go counted as a click on them, the kitchen would be left early and `close_up` would
// not find the results.
TEST_F(Service, ADragThatOutlastsTheLastCustomerDoesNotSkipTheResults) {
    enter({"josh"});
    pilot().wait_until([&] { return !see().customer; }, "giving up", 37s);
    pilot().press(see().trays.at("cheese").at);
    EXPECT_EQ(in_tray("cheese"), kStock - 1) << "giving up does not lock the board";
    await(&KitchenSight::results);
    pilot().wait(500ms);
    pilot().release();
    close_up();
    EXPECT_EQ(held("cheese"), kStock);
}

// Cheese dropped on the wall or on another tray goes back to its own tray. Mold dropped beside the
// tortilla stays there, so its tray is one short.
TEST_F(Service, DropsEndWhereTheyShould) {
    enter({"josh"});
    const Point tortilla = see().tortilla->at;
    drag(see().trays.at("cheese").at, kOnTheWall);
    drag(see().trays.at("cheese").at, see().trays.at("onions").at);
    drag(see().trays.at("mold").at, kBesideTheTortilla);
    add("onions");
    pilot().wait(300ms);
    // This lifts the onion off the tortilla and drops it on the wall. It flies back to the
    // tortilla, and belongs to no filling while in the air.
    drag(tortilla, kOnTheWall);
    EXPECT_TRUE(see().tortilla->fillings.empty()) << "it joins only on landing";
    pilot().wait(300ms);
    EXPECT_EQ(see().tortilla->fillings, (IngredientCounts{{"onions", 1}}));
    EXPECT_EQ(in_tray("cheese"), kStock);
    EXPECT_EQ(in_tray("mold"), kStock - 1);

    // A press on the fold button that ends elsewhere is not a click.
    drag(see().tortilla->button, kOnTheWall);
    EXPECT_FALSE(see().tortilla->folded_as);
    fold();
    // A folded taco takes no filling, so the cheese returns. The taco itself goes back to its
    // place when dropped beside it, and by then the loose mold is in its tray again, giving 2 * 9
    // = 18.
    add("cheese");
    drag(tortilla, kBesideTheTortilla);
    pilot().wait(300ms);
    EXPECT_EQ(see().tortilla->at, tortilla);
    EXPECT_EQ(in_tray("cheese") + in_tray("mold"), 2 * kStock);
}

// Space sends Firey away while his taco is either still held over the wall or on its way back from
// there. In both cases Josh must get an open tortilla on the plate, and not one left where the
// taco was at that moment.
TEST_F(Service, ATacoThatIsClearedInHandOrInFlightOpensOnItsPlate) {
    for (const bool let_go : {true, false}) {
        enter({"firey", "josh"});
        make({});
        const Point plate = see().tortilla->at;
        pilot().press(plate);
        pilot().move(kOnTheWall);
        if (let_go) pilot().release();
        pilot().key("space");
        if (!let_go) pilot().release();
        await(&KitchenSight::ready);
        EXPECT_EQ(see().customer->id, "josh");
        EXPECT_EQ(see().tortilla->at, plate);
        EXPECT_FALSE(see().tortilla->folded_as);
    }
}

// The taco is let go over the window during a pause, which must not deliver it, and space must not
// cancel the order. After 60 seconds, more than enough to give up, Josh is still happy.
TEST_F(Service, APauseStopsPatienceAndHandsNothingOver) {
    enter({"josh"});
    make({"cheese"});
    pilot().press(see().tortilla->at);
    pilot().move(see().window);
    pilot().key("escape");
    pilot().release();
    pilot().key("space");
    pilot().wait(60s);
    pilot().key("escape");
    // Gives the taco time to get back to its place, where `hand_over` picks it up.
    pilot().wait(300ms);
    EXPECT_EQ(see().customer.value().mood, Mood::happy);
    hand_over();
    EXPECT_FALSE(see().customer);
}

// Waits for a customer and a tortilla and not for `ready`, so that the taco is offered before the
// kitchen accepts one. The customer must still be there afterwards, with the complaint about the
// mold pending.
TEST_F(Service, NoTacoIsTakenWhileTheLineStillMovesEvenWithAComplaintQueued) {
    enter(customer_ids());
    serve({"mold"});
    pilot().wait_until([&] { return see().customer && see().tortilla; }, "the next customer");
    add("cheese");
    fold();
    hand_over();
    ASSERT_EQ(see().in_line, 7);
    EXPECT_TRUE(see().customer);
}

// Josh's complaint is still open when Zoey, the last customer, is served.
TEST_F(Service, AComplainerHeldUpByTheLastImpressedMomentStillComes) {
    enter({"firey", "josh", "zoey"});
    serve({"mold"});
    await(&KitchenSight::complainer);
    serve({"mold"});
    pilot().wait_until([&] { return see().customer && see().tortilla; }, "the last customer");
    serve({"cheese"});
    // Makes sure the intended moment was hit: nobody is at the window and no complaint is showing.
    ASSERT_FALSE(see().complainer || see().customer);
    close_up();
    // Three payments of 5 less two refunds of 5 leave 5.
    EXPECT_EQ(held("cash"), initial_cash + 5);
}

// Josh has been served and is asking for a ride when Firey's complaint comes. He must stay in line
// through it and through a long wait until he is answered.
TEST_F(Service, TheLastCustomerAsksForARideAndWaitsThroughAComplaint) {
    let_a_fugitive_wait();
    enter({"firey", "josh"});
    serve({"mold"});
    pilot().wait_until([&] { return see().customer && see().tortilla; }, "the last customer");
    serve({"cheese"});
    await(&KitchenSight::complainer);
    pilot().wait(60s);
    ASSERT_EQ(see().in_line, 1);
    pilot().click_name("answer_yes");
    close_up();
    EXPECT_EQ(town->questing_customer, "josh");
    EXPECT_EQ(town->unhappyCustomers, Keys{"firey"});

    // The accepted passenger must outlast the visit in which he was picked up.
    enter({"zoey"});
    EXPECT_EQ(progress().quests.get_active_quest_customer(), "josh");
}

// The first click on yes comes as soon as the button can be found, before it takes input. Had it
// counted, the town would be told of a questing customer, and the later no would come too late.
TEST_F(Service, ARideCanBeRefusedButNotBeforeTheButtonsAreUp) {
    let_a_fugitive_wait();
    enter({"josh"});
    serve({"cheese"});
    await_name("answer_yes");
    pilot().click_name("pause_button");
    EXPECT_FALSE(see().paused) << "the question covers the pause button too";
    pilot().click_name("answer_yes");
    pilot().wait(600ms);
    pilot().click_name("answer_no");
    close_up();
    EXPECT_FALSE(town->questing_customer || progress().quests.has_quest());
}

// The quest makes Josh, the last in line, ask his question, while his greeting supplies a bubble
// with little text.
TEST_F(Service, TheWindowsBubblesAreFullHeightAndClearOfTheAnswers) {
    let_a_fugitive_wait();
    enter({"firey", "josh"});
    serve({"cheese"});
    pilot().wait_until([&] { return reads(text_of("#customer-hello")); }, "the greeting");
    EXPECT_GE(bubble_box().height(), Speaker::bubble_height) << "a greeting of one line";

    serve({"cheese"});
    await_name("answer_no");
    pilot().wait(600ms);
    const Bounds question = bubble_box();
    EXPECT_GE(question.height(), Speaker::bubble_height) << "the ride question";
    for (const char* answer : {"answer_yes", "answer_no"}) {
        const Bounds shared = question.overlap(pilot().find_name(answer)->area);
        // Both sizes must be positive, so boxes that merely share an edge do not count as
        // overlapping.
        EXPECT_FALSE(shared.width() > 0 && shared.height() > 0) << answer << " lies under the question";
    }
}

// Josh gets two of his three tacos and pays nothing until the order is cancelled. He then pays the
// price of those two, without a tip, and does not count as unhappy.
TEST_F(Service, AnOrderOfSeveralTacosIsTakenOnceAllThatIsWantedIsThere) {
    const CustomerOrder three{{taco("cheesetaco"), taco("nothingtaco"), taco("asadataco")}};
    orders = {three, three};
    enter({"josh", "zoey"});
    serve({"cheese"});
    serve({});
    await(&KitchenSight::ready);
    EXPECT_EQ(held("cash"), initial_cash);
    pilot().click_name("order_cancel_button");
    const int paid = price_of({{taco("cheesetaco"), taco("nothingtaco")}}, core().prices);
    EXPECT_EQ(held("cash"), initial_cash + paid);

    // Zoey gets one of her three and is left to give up while `close_up` waits. Her cheese comes
    // back, so only Josh's is missing: 9 - 1 = 8.
    serve({"cheese"});
    close_up();
    EXPECT_EQ(held("cheese"), kStock - 1) << "who gives up takes nothing";
    EXPECT_EQ(town->tacoDeliveredCount, 2);
    EXPECT_EQ(town->unhappyCustomers, Keys{"zoey"});
}

// A visit with no known customer ends in the town at once. The message must be logged below error
// level, or the check in `TearDown` would fail.
TEST_F(Service, UnknownCustomersAreLeftOut) {
    enter({"nobody", "josh"});
    EXPECT_EQ(see().in_line, 1);
    enter({"nobody"});
    EXPECT_TRUE(town && town->fromTruck);
    EXPECT_EQ(sandbox.logged("Unknown customer: nobody"), 2);
}

// The quest goes into the inventory with an active passenger, which puts the fugitive aboard
// instead of on offer.
TEST_F(Service, AFugitiveAboardPeeksUpFromBehindTheBoard) {
    progress().quests.init();
    core().inv.put(std::make_shared<QuestRecord>(
        QuestRecord{.destination = 2, .kind = QuestKind::fugitive, .reward = 100, .active_passenger = "josh"}));
    // Most visits, not all.
    for (int visit = 0; visit < 5 && !shows("fugitive"); ++visit) enter({"coodee"});
    // `visible()` lists objects from back to front, so an earlier place means being drawn further
    // behind.
    std::vector<std::string> back_to_front;
    for (const Sighting& seen : pilot().visible()) back_to_front.push_back(seen.object->name);
    const auto place_of = [&](const std::string& name) { return std::ranges::find(back_to_front, name); };
    // A missing name yields the end iterator, which would make the comparison below meaningless.
    ASSERT_NE(place_of("fugitive"), back_to_front.end());
    ASSERT_NE(place_of("tortilla"), back_to_front.end());
    EXPECT_LT(place_of("fugitive"), place_of("tortilla"));
}

// Compares the number of display objects after leaving at several moments of a wrong order. The 20
// seconds in town give timers and flights still running time to end.
TEST_F(Service, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto go_to_town = [&] {
        engine().scenes.go_to(scene_id::town);
        pilot().wait(20s);
        return engine().display.object_count();
    };
    // Measured before the first visit, so the one view that the kitchen keeps afterwards has to be
    // added.
    const std::size_t empty = go_to_town() + 1;  // The kitchen's own view stays.
    for (const Ms delay : {100ms, 1500ms, 4500ms, 10500ms}) {
        enter({"firey", "josh"});
        serve({"mold"});
        pilot().wait(delay);
        EXPECT_EQ(go_to_town(), empty);
    }
}

// Random moves can leave a drag unfinished, a pause on or the book open, and the visit must still
// come to an end. Several moves use a fixed point, since `see().tortilla` is empty at times and
// `value()` would then throw.
TEST_F(Service, AFranticPlayerAlwaysReachesTheResultsAndTheBooksBalance) {
    Random& rnd = core().rnd;
    const std::function<void()> moves[] = {
        [&] {
            drag(see().trays.at(rnd(2) == 1 ? "cheese" : "mold").at, {430, 555});
        },
        [&] {
            drag(see().trays.at("cheese").at, {430, 555});
        },
        [&] { pilot().click(see().tortilla.value_or(KitchenSight::Wrap()).button); },
        [&] {
            drag({430, 555}, see().window);
        },
        [&] {
            pilot().press(rnd(2) == 1 ? Point{430, 555} : see().trays.at("onions").at);
        },
        [&] {
            pilot().move({rnd(1136), rnd(640)});
        },
        [&] { pilot().click(rnd(4) == 1 ? find("recipe_book_button")->local_to_content() : kOnTheWall); },
        [&] { pilot().key(rnd(8) == 1 ? "space" : "escape"); },
        [&] { pilot().wait(10ms * rnd(200)); },
    };
    for (int visit = 0; visit < 12; ++visit) {
        // Restores stock and cash, as the sums below start from `kStock` and `initial_cash`.
        set_up();
        // Visits 0, 3, 6 and 9 use orders of two tacos, so that part deliveries are tried as well.
        if (visit % 3 == 0) orders.assign(3, {{taco("cheesetaco", {"cheese"}), taco("nothingtaco")}});
        enter({"firey", "josh", "zoey"});
        for (int move = 0; see().in_line > 0; ++move) {
            // Turns an endless visit into a failure.
            ASSERT_LT(move, 20'000) << "stuck in visit " << visit;
            rnd.pick(moves)();
        }
        // The last move may have left the mouse button down.
        pilot().release();
        await(&KitchenSight::results);
        pilot().wait(3s);
        // Taken before `close_up`, because the trays cannot be read once the kitchen is left.
        const KitchenSight end = see();
        const auto is_cheese = [](const Sighting& seen) { return seen.object->name == "ingredient_cheese"; };
        const auto lying_about = std::ranges::count_if(pilot().visible(), is_cheese);
        close_up();
        EXPECT_EQ(end.register_text, money_text(game->kit.strings, held("cash") - initial_cash));
        EXPECT_EQ(held("mold") + held("onions"), 2 * kStock) << "no right taco has any";
        // Cheese lying on the board has left its tray but not the inventory. With 6 in the tray
        // and 1 on the board, 7 must be held.
        EXPECT_EQ(end.trays.at("cheese").count + lying_about, held("cheese"));
    }
}

TEST_F(Service, TheCancelButtonIsOnTheLowestPhoneScreen) {
    boot_on({2436, 1125}, DeviceProfile::ios);
    enter({"josh"});
    // Canvas heights grow downwards, so this keeps the button clear of the upper edge.
    EXPECT_GT(find("order_cancel_button")->local_to_content().y, 20);
}

// The picture of the room must cover the whole canvas, from 0 to `W` and from 0 to `H`. Reaching
// beyond it is fine, a gap is not.
TEST_F(Service, TheRoomReachesTheScreensEdgesOnEveryShape) {
    struct Screen {
        DeviceProfile device;
        Size size;
    };
    // The widest phones stand the room smallest, with the widest sides to fill.
    for (const auto& [device, size] :
         {Screen{DeviceProfile::android, {1560, 720}}, Screen{DeviceProfile::ios, {2436, 1125}},
          Screen{DeviceProfile::android, {2520, 1080}}, Screen{DeviceProfile::desktop, {1136, 640}},
          Screen{DeviceProfile::desktop, {1280, 1024}}}) {
        boot_on(size, device);
        enter({"josh"});
        const std::vector<Sighting> seen = pilot().visible();
        const auto interior = std::ranges::find_if(seen, [](const Sighting& sighting) {
            const auto* picture = dynamic_cast<const Picture*>(sighting.object.get());
            return picture && picture->path().find("tacobuilding_inside") != std::string::npos;
        });
        ASSERT_NE(interior, seen.end());
        const Bounds room = interior->object->content_bounds();
        EXPECT_TRUE(room.xMin <= 0 && room.xMax >= core().env.W && room.yMin <= 0 && room.yMax >= core().env.H)
            << size.width << " x " << size.height;
    }
}

// The first screen sets the height that the other two must match within one unit. All are measured
// 900 ms after the taco is handed over, when the sheet has finished its flight.
TEST_F(Service, ATornOffSheetEndsItsFlightAsHighOnEveryShape) {
    std::vector<double> tops;
    for (const Size screen : {Size{1136, 640}, Size{1024, 768}, Size{1280, 1024}}) {
        boot_on(screen);
        enter({"josh"});
        serve({"cheese"});
        pilot().wait(900ms);
        tops.push_back(find("order_group_1")->content_bounds().yMin);
    }
    EXPECT_NEAR(tops[1], tops[0], 1) << "4:3 hangs the rail lower, and the sheet would still be seen";
    EXPECT_NEAR(tops[2], tops[0], 1) << "5:4";
}

TEST_F(Service, TheResultsFitTheLowestAndTheNarrowestScreens) {
    /// What the letters cover, of every copy that reads so: the header's shadow is a text of its own.
    const auto ink_of = [this](const std::string& text) {
        // Stays empty if no text matches, and `value()` then throws instead of comparing an empty
        // box.
        std::optional<Bounds> all;
        for (const Sighting& seen : pilot().visible()) {
            const auto* copy = dynamic_cast<const Text*>(seen.object.get());
            if (!copy || copy->text() != text) continue;
            // Measures the letters and not the text object's box, which could overlap its
            // neighbour without any letters touching. Lines and copies are joined into one box on
            // the canvas.
            for (const Bounds& line : copy->ink()) {
                const Bounds letters = copy->content_transform().apply(line);
                all = all ? all->united(letters) : letters;
            }
        }
        return all.value();
    };
    struct Screen {
        DeviceProfile device;
        Size size;
    };
    for (const auto& [device, size] :
         {Screen{DeviceProfile::ios, {2436, 1125}}, Screen{DeviceProfile::desktop, {1280, 1024}}}) {
        boot_on(size, device);
        // Set before the visit, so that the results are built in this language.
        game->kit.strings.setLanguage(en_GA);  // Its header has accents on its capitals.
        enter({"josh"});
        serve({"cheese"});
        await(&KitchenSight::results);
        pilot().wait(1500ms);
        const Bounds header = ink_of(text_of("#summary_header"));
        const Bounds sales = ink_of(text_of("#sales") + ":");
        EXPECT_LT(header.yMax, sales.yMin) << size.width << " x " << size.height;
        const Bounds card = find("review_card")->content_bounds();
        EXPECT_TRUE(card.xMin >= 0 && card.xMax <= core().env.W) << size.width << " x " << size.height;
    }
}

class Tutorials : public InTheKitchen {
protected:
    // Picks a tip by its place in the list of tutorial texts, so the tests do not depend on the
    // wording.
    bool says(int text) { return reads(game->kit.strings.getindex("#tacobuilder_tutorial_mobile", text)); }
    // Looks the record up anew on each call, so it reflects what the visit has changed.
    const TacoFtue& record() { return *core().inv.getItem<TacoFtue>(); }
};

// A default record makes this the guided visit. Clicks, the cancel key and a minute of waiting
// must not harm it, as there is one customer and a single piece of cheese to succeed with.
TEST_F(Tutorials, TheFirstVisitEndsInTownWith25Cash) {
    turn_tips_on({});
    core().inv.setItemCount("cheese", 1);
    enter({"marzolt_senior"});
    EXPECT_TRUE(says(1));
    EXPECT_FALSE(shows("pause_button") || shows("order_cancel_button"));
    pilot().click(kOnTheWall);
    pilot().key("space");
    pilot().wait(60s);
    EXPECT_TRUE(says(2) && says(3));

    // Folding the empty tortilla brings up tip 8, and the window refuses the taco. The pause lets
    // it return, and the second `fold` opens it so that the cheese can go in.
    fold();
    pilot().wait(500ms);
    EXPECT_TRUE(says(8));
    hand_over();
    pilot().wait(500ms);
    fold();
    add("cheese");
    pilot().wait(500ms);
    EXPECT_TRUE(says(4) && !says(8));
    fold();
    EXPECT_TRUE(says(5));
    hand_over();
    pilot().wait_until([&] { return says(7); }, "the last step");
    pilot().click(kOnTheWall);
    pilot().wait_for_scene(scene_id::town);

    core().inv.read();
    EXPECT_EQ(held("cash"), 25);
    // The only piece was used, and an item that has run out is no longer in the inventory.
    EXPECT_FALSE(core().inv.getItem("cheese"));
    EXPECT_TRUE(record().isComplete);
}

// Nobody has the stock for a frog taco, so two tips follow each other. During tip 10 the book
// button does nothing and cancelling goes on; during tip 11 the book button is the way on.
TEST_F(Tutorials, EachTipComesOnceAndLeavesOnlyItsButton) {
    turn_tips_on({.isComplete = true});
    orders = {{{taco("frogtaco")}}, {{taco("frogtaco")}}};
    enter({"firey", "josh", "zoey"});
    pilot().click_name("recipe_book_button");
    pilot().wait(60s);
    EXPECT_TRUE(says(10) && !see().book_open);
    pilot().click_name("order_cancel_button");

    await(&KitchenSight::tutorial);
    EXPECT_TRUE(says(11));
    pilot().click_name("recipe_book_button");
    pilot().wait(60s);
    EXPECT_EQ(see().customer.value().mood, Mood::happy) << "patience holds until the book is closed";
    pilot().click_name("book_close");
    // Patience runs again, so Josh gives up and Zoey comes. Her plain order must not bring a third
    // tip.
    pilot().wait(40s);
    EXPECT_EQ(see().customer.value().id, "zoey");
    EXPECT_FALSE(see().tutorial);
    EXPECT_TRUE(record().hasSeenNotEnoughIngredients && record().lookedAtRecipeBook);
}

// Josh's frog taco would call for a tip, as in the test above, but the book is opened before his
// turn comes. The tip must hold back while the book is open.
TEST_F(Tutorials, NoTipStartsOverTheOpenBook) {
    turn_tips_on({.isComplete = true, .lookedAtRecipeBook = true});
    orders = {{{taco("cheesetaco")}}, {{taco("frogtaco")}}};
    enter({"firey", "josh"});
    pilot().key("space");
    pilot().click_name("recipe_book_button");
    pilot().wait(5s);
    EXPECT_FALSE(see().tutorial);
    pilot().click_name("book_close");
    await(&KitchenSight::book_open, false);
}

// The cheese is in hand when the tip for Josh's extra cheese locks the board. It must return to
// its tray, with no copy left lying about, even though the button is released only during the tip.
TEST_F(Tutorials, ATipThatInterruptsADragStrandsNothing) {
    turn_tips_on({.isComplete = true, .lookedAtRecipeBook = true});
    orders = {{{taco("cheesetaco")}}, {{taco("cheesetaco", {"cheese"})}}};
    enter({"firey", "josh"});
    pilot().key("space");
    pilot().wait_until([&] { return see().customer.has_value(); }, "the next customer");
    pilot().press(see().trays.at("cheese").at);
    await(&KitchenSight::tutorial);
    pilot().release();
    add("onions");
    pilot().wait(300ms);
    EXPECT_EQ(in_tray("cheese"), kStock);
    EXPECT_FALSE(shows("ingredient_cheese"));
}

}  // namespace
}  // namespace pellvane::test
