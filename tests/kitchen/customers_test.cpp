// The people at the window, the recipe book, and fittings on their own.

#include "kitchen/builder/complaint_desk.hpp"
#include "kitchen/builder/order_rail.hpp"
#include "kitchen/builder/shelves.hpp"
#include "kitchen/customers/recipe_book.hpp"
#include "kitchen/customers/recipe_reveal.hpp"
#include "kitchen/fixture.hpp"

namespace pellvane::test {
namespace {

class Customers : public InTheKitchen {
protected:
    Group& root() { return engine().display.root(); }

    // Takes the first customers in table order, which lets tests expect "firey" and then "josh".
    // The queue points into the table, and count must not exceed its size.
    Ref<CustomerLine> line_of(std::size_t count) {
        std::vector<const CustomerRecord*> queue;
        for (std::size_t n = 0; n < count; ++n) queue.push_back(&customer_data()[n]);
        return root().add<CustomerLine>(game->kit, root(), queue);
    }

    // Gives an empty string when no bubble is up. The cast relies on the name being used for
    // speech bubbles only.
    std::string bubble_text() {
        const auto bubble = pilot().find_name("speech-bubble");
        return bubble ? static_cast<SpeechBubble&>(*bubble->object).bubbleText->text() : "";
    }
};

TEST_F(Customers, EverybodyHasAllTheirPictures) {
    for (const CustomerRecord& customer : customer_data()) {
        root().add_sprite(customer.animations);
        root().add_picture(customer.skeleton_img);
        for (const Face face : all_of_enum<Face>()) root().add_picture(customer.portrait(face));
        game->kit.strings.getString(customer.name);
    }
    EXPECT_EQ(find_customer("zoe"), nullptr);
}

TEST_F(Customers, TheLineMovesUpOneAfterTheOtherAndQueuesOneRequest) {
    const auto line = line_of(4);
    std::vector<std::string> arrivals;
    const auto note = [&](LineCustomer& next) { arrivals.push_back(next.who.id); };
    // Three requests at once, but only two arrivals even after the long wait below: one move runs,
    // one is queued and the third is dropped.
    for (int request = 0; request < 3; ++request) line->moveLineForward(note);

    // The first arrival falls between 1950 and 2050 ms. At 2950 ms the queued move is still under
    // way, so no taco can be delivered yet.
    pilot().wait(1950ms);
    EXPECT_TRUE(arrivals.empty());
    pilot().wait(100ms);
    EXPECT_EQ(arrivals, std::vector<std::string>{"firey"});
    EXPECT_EQ(bubble_text(), text_of("#customer-hello"));
    pilot().wait(900ms);
    EXPECT_EQ(line->customers().size(), 4u);
    EXPECT_FALSE(line->canDeliverTaco());
    pilot().wait(10s);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"firey", "josh"}));
    EXPECT_EQ(line->customers().front()->position(), line->window);
    EXPECT_TRUE(line->canDeliverTaco());
}

TEST_F(Customers, AComplainerSpeaksTheLanguageOfTheMoment) {
    const ComplainerRecord complaint{&customer_data().front(), {{taco("cheesetaco")}}, {{{"mold", 1}}}};
    Strings& strings = game->kit.strings;
    for (const char* language : {en_US, en_ES}) {
        strings.setLanguage(language);
        // Collects the numbered speeches until one is missing. The size of the set gives the next
        // number, so this counts on the texts within a language being different from each other.
        std::set<std::string> texts;
        while (auto text = strings.find("#complainer-speech-" + std::to_string(texts.size() + 1))) texts.insert(*text);
        const Owned<Complainer> complainer = root().add<Complainer>(game->kit, root(), Point{300, 200}, complaint);
        pilot().wait(1s);
        EXPECT_TRUE(texts.contains(bubble_text())) << language << ": " << bubble_text();
    }
}

TEST_F(Customers, AWrappingLineNeverShortens) {
    const auto line = line_of(2);
    line->wraps = true;
    line->moveLineForward([](LineCustomer&) {});
    pilot().wait(3100ms);
    ASSERT_EQ(line->customers().size(), 2u);
    // Both customers are still in line, and the last stands 200 to the right of the window, so
    // whoever left the front has joined the end.
    EXPECT_EQ(line->customers().back()->x, line->window.x + 200);
    EXPECT_FALSE(line->moving());
}

TEST_F(Customers, PatienceRunsThroughThreeMoodsAndOutOnce) {
    // The panicked patience is three quarters of the normal one: 36500 x 0.75 = 27375.
    for (const auto& [panicked, patience] : {std::pair{false, 36500ms}, {true, 27375ms}}) {
        const Owned<CustomerLine> line = line_of(1);
        LineCustomer& customer = *line->customers().front();
        // Keeps blinking from interfering with the face that is compared below.
        customer.stop_blinking();
        Scope clock(engine());
        CustomerBrain brain(game->kit, clock);
        int timeouts = 0;
        clock.listen(brain.waited_too_long, [&](const std::string&) { ++timeouts; });
        brain.configureBehavior(customer, {{taco("cheesetaco")}}, panicked);

        // The shares add up to 0.24, 0.59 and 0.99 of the patience, one stop in each mood and the
        // last just short of the end. The 0.02 that follows brings it to 1.01, and a further full
        // patience must not raise the signal again.
        for (const auto& [share, face] : {std::pair{0.24, Face::happy}, {0.35, Face::neutral}, {0.40, Face::angry}}) {
            brain.update(patience * share);
            EXPECT_EQ(customer.face(), face);
        }
        EXPECT_EQ(customer.hopping(), panicked);
        EXPECT_EQ(timeouts, 0);
        brain.update(patience * 0.02);
        brain.update(patience);
        EXPECT_EQ(timeouts, 1);
    }
}

TEST_F(Customers, PokesAreAnsweredEveryTwoSecondsAndNeverTheSameTwice) {
    enter({"josh"});
    std::string last;
    for (int poke = 0; poke < 6; ++poke) {
        pilot().click(see().window);
        const std::string answer = bubble_text();
        EXPECT_NE(answer.find(text_of("#cheesetaco_name")), std::string::npos) << answer;
        // Compares with the previous answer and stores the new one in the same step. In the first
        // round the previous answer is empty.
        EXPECT_NE(answer, std::exchange(last, answer));
        // A second poke within the two seconds leaves the answer standing, and the wait below then
        // makes room for a new one.
        pilot().click(see().window);
        EXPECT_EQ(bubble_text(), answer);
        pilot().wait(2s);
    }
}

TEST_F(Customers, AComplainerLeansInFromAnySideAndLeavesThatWay) {
    const Point window{300, 200};
    // Each side is paired with the direction that leads out to it, y growing downwards.
    for (const auto& [side, way] : {std::pair{ArrivalSide::from_bottom, Point{0, 1}},
                                    {ArrivalSide::from_top, {0, -1}},
                                    {ArrivalSide::from_left, {-1, 0}}}) {
        const ComplainerRecord complaint{
            .customer = find_customer("josh"), .order = {{taco("cheesetaco")}}, .tacos = {{}}, .locationType = side};
        const auto complainer = root().add<Complainer>(game->kit, root(), window, complaint);
        pilot().wait(400ms);
        // The complainer stops 12 short of the window on its own side. From the bottom, that is
        // (300, 212) for a window at (300, 200).
        EXPECT_NEAR((complainer->position() - window - way * 12).length(), 0, 0.01);
        complainer->dismissComplainer([] {});
        pilot().wait(900ms);
        EXPECT_TRUE(complainer->removed());
    }
}

TEST_F(Customers, AComplainerTakesOnlyTheRightTacoAndLeavesOnce) {
    const auto line = line_of(1);
    Scope clock(engine());
    ComplaintDesk desk(game->kit, clock, *line, root(), [] { return true; });
    int departures = 0;
    clock.listen(desk.left, [&] { ++departures; });
    desk.queueUpComplainer({.customer = find_customer("josh"), .order = {{taco("cheesetaco")}}, .tacos = {{}}});
    pilot().wait(4500ms);
    // The wrong taco is refused with an answer and the complainer stays, so the right one can
    // still be offered.
    EXPECT_FALSE(desk.offer({{{"mold", 1}}}));
    EXPECT_EQ(bubble_text(), text_of("#complainer_stubborn_response"));
    EXPECT_TRUE(desk.offer({{{"cheese", 1}}}));
    pilot().wait(1s);
    EXPECT_FALSE(desk.haveComplainers());
    // Long enough for a second departure to show up, if there were one.
    pilot().wait(10s);
    EXPECT_EQ(departures, 1);
}

TEST_F(Customers, SheetsAreDealtInTurnAndCanChangePlaces) {
    const auto rail = root().add<OrderRail>(game->kit);
    rail->createOrderSheets({{taco("cheesetaco"), taco("frogtaco")}}, {});
    pilot().wait(400ms);
    // At 400 ms the sheets are still being dealt. Reordering waits until 600 ms, when both have
    // had time to settle.
    EXPECT_TRUE(rail->orderSheetsAreInFlux());
    pilot().wait(200ms);
    rail->reorderOrderSheets(*rail->pile()[1]);
    pilot().wait(250ms);
    EXPECT_EQ(rail->top().order.recipe->id, "frogtaco");
    EXPECT_EQ(rail->top().y, 0);

    bool done = false;
    // The sheets start to go before the timer is set, because tearOffOrderSheets is evaluated
    // first and returns the time to wait. That time runs a little past the last sheet: at 1220 ms
    // the rail is empty and the callback is still to come.
    rail->after(rail->tearOffOrderSheets(), [&] { done = true; });
    pilot().wait(1220ms);
    EXPECT_TRUE(rail->children().empty() && !done);
    pilot().wait(50ms);
    EXPECT_TRUE(done);
}

TEST_F(Customers, TheShelfTurnsItsPageAndKeepsTheMeatsThatAreStocked) {
    Pantry pantry(core().inv);
    const Owned<Shelves> shelves = root().add<Shelves>(core(), pantry);
    shelves->bringOutCustomerMeatTrays({"asadameat", "frogmeat"});
    // The argument acts as a step and not as a page number: 1 turns the cheese off the shelf and
    // -1 brings it back.
    shelves->refreshTraysFromIndex(1);
    pilot().wait(400ms);
    EXPECT_FALSE(shows("cheese_tray"));
    shelves->refreshTraysFromIndex(-1);
    pilot().wait(400ms);
    // Both meats were asked for, but only the one in stock gets a tray.
    EXPECT_TRUE(shows("cheese_tray") && shows("asadameat_tray") && !shows("frogmeat_tray"));
    shelves->bringOutCustomerMeatTrays({"frogmeat"});
    pilot().wait(600ms);
    EXPECT_EQ(shelves->trays().size(), 4u);
}

TEST_F(Customers, TheBookTurnsItsPagesAndMarksOnlyWhatWasSeen) {
    for (const char* id : {"cheesetaco", "asadataco", "zombietaco"}) core().inv.addItem(id);
    enter({"josh"});
    pilot().click_name("recipe_book_button");
    pilot().wait(400ms);
    EXPECT_TRUE(reads(text_of("#recipebook-condiments")));
    pilot().click_name("book_right");
    pilot().click_name("book_right");  // Ignored: the page is still turning.
    pilot().wait(400ms);
    // Two turns would have led further on; one page is all that the two clicks achieve.
    EXPECT_FALSE(reads(text_of("#recipebook-meats")));
    EXPECT_TRUE(shows("new_recipe"));
    pilot().key("escape");
    await(&KitchenSight::book_open, false);
    // The book was closed before every new recipe had been on an open page, so something is left
    // to discover.
    EXPECT_TRUE(has_undiscovered_recipes(core().inv));

    pilot().click_name("recipe_book_button");
    pilot().wait(400ms);
    // No mark where the book opens again, but one a page further on: a recipe loses its mark by
    // being seen, not by the book being opened.
    EXPECT_FALSE(shows("new_recipe"));
    pilot().click_name("book_right");
    pilot().wait(400ms);
    EXPECT_TRUE(shows("new_recipe"));
    pilot().click_name("book_left");
    pilot().wait(400ms);
    EXPECT_TRUE(reads(text_of("#asadataco_name")));
    pilot().click_name("book_close");
    await(&KitchenSight::book_open, false);
    // With the book closed, the key is the kitchen's again and pauses the game.
    pilot().key("escape");
    EXPECT_TRUE(see().paused);

    restart();
    // Reads the inventory back after the restart, so the checks below cover what was saved,
    // including which recipes were seen.
    core().inv.read();
    EXPECT_TRUE(core().inv.getItem("zombietaco"));
    EXPECT_FALSE(has_undiscovered_recipes(core().inv));
}

TEST_F(Customers, AClosingBookTakesNoInputAndTellsItsOwnerOnceAndLast) {
    int closed = 0, backs = 0;
    const auto book = open_recipe_book(root(), game->kit, {100, 100}, [&] {
        ++closed;
        // The owner takes the back key from within the callback. The book must have given the key
        // up by then, or its own clean-up would undo this handler and the escape below would not
        // be counted.
        core().back_key.register_hwback_function(root(), [&] { ++backs; });
    });
    pilot().wait(400ms);
    pilot().click_name("book_close");
    pilot().click_name("book_close");
    pilot().wait(1s);
    pilot().key("escape");
    EXPECT_EQ(std::pair(closed, backs), std::pair(1, 1));
    EXPECT_TRUE(book->removed());
}

TEST_F(Customers, GrantsNewRecipesFirstAndRevealsOneOnACard) {
    const ItemDefinition* granted = nullptr;
    // One grant for each recipe of the zone. Each must come out held once, which rules out a
    // repeat while another is missing; the next grant has only repeats left and brings one to 2.
    for (std::size_t n = 0; n < get_tacos_for_zone(Zone::B).size(); ++n) {
        granted = grant_recipe(core(), Zone::B);
        EXPECT_EQ(held(granted->id), 1);
    }
    EXPECT_EQ(held(grant_recipe(core(), Zone::B)->id), 2);
    EXPECT_EQ(grant_recipe(core(), Zone::J), nullptr);

    bool finished = false;
    const auto reveal = root().add<RecipeReveal>(game->kit, *granted, [&] { finished = true; });
    // The card is still up at 4300 ms, and 200 ms later it has both called back and removed
    // itself.
    pilot().wait(4300ms);
    EXPECT_FALSE(finished);
    pilot().wait(200ms);
    EXPECT_TRUE(finished && reveal->removed());
}

}  // namespace
}  // namespace pellvane::test
