// Orders, judging and the figures of a visit.

#include "core/catalogue.hpp"
#include "kitchen/builder/swipe_board.hpp"
#include "kitchen/builder/tip_jar.hpp"
#include "kitchen/fixture.hpp"

namespace pellvane::test {
namespace {

using KitchenRules = BootedGame;

// Differences are signed, made minus expected, and matching amounts are left out. With one extra
// onion two are expected: making one gives -1 and making three gives +1. Held cilantro is expected
// zero times, so a single piece counts as +1.
TEST(Judging, ListsWhatIsMissingAndWhatIsTooMuch) {
    const OrderedTaco order = taco("asadataco", {"onions"}, {"cilantro"});
    const std::pair<IngredientCounts, IngredientCounts> cases[] = {
        {{{"asadameat", 1}, {"onions", 2}}, {}},
        {{{"asadameat", 1}, {"onions", 1}}, {{"onions", -1}}},
        {{{"asadameat", 1}, {"onions", 3}, {"cilantro", 1}}, {{"onions", 1}, {"cilantro", 1}}},
        {{{"asadameat", 1}, {"onions", 2}, {"mold", 2}}, {{"mold", 2}}},
        {{}, {{"asadameat", -1}, {"onions", -2}}},
    };
    for (const auto& [made, wrong] : cases) EXPECT_EQ(leftovers(made, order), wrong);
}

// Amounts do not matter here, only kinds: three cheeses are still a cheese taco. The held cilantro
// may be absent or present without changing the name, but a lack of onions or a foreign filling
// such as mold gives the generic `prepared_taco`.
TEST(Judging, RecognisesATacoByItsKindsOfFilling) {
    const OrderedTaco order = taco("asadataco", {}, {"cilantro"});
    const std::pair<IngredientCounts, std::string> cases[] = {
        {{}, "nothingtaco"},
        {{{"cheese", 3}}, "cheesetaco"},
        {{{"asadameat", 1}, {"onions", 1}}, "asadataco"},
        {{{"asadameat", 1}, {"onions", 1}, {"cilantro", 1}}, "asadataco"},
        {{{"asadameat", 1}, {"cilantro", 1}}, "prepared_taco"},
        {{{"cheese", 1}, {"mold", 1}}, "prepared_taco"},
    };
    for (const auto& [made, id] : cases) EXPECT_EQ(recognise_taco(made, order).id, id);
    // The mold is not in the recipe and does not count: 2 + 1 = 3.
    EXPECT_EQ(getTotalIngredientCountForTaco({{"asadameat", 2}, {"onions", 1}, {"mold", 4}}, *order.recipe), 3);
    // These are also the fillings of the enchilada, but the ordered recipe wins a tie.
    EXPECT_EQ(recognise_taco({{"asadameat", 1}, {"spicyflavorsauce", 1}},
                             taco("supertaco", {}, {"carnitasmeat", "cheese", "lettuce", "beans"}))
                  .id,
              "supertaco");
}

// Delivery order is free, so the empty taco may come first. A second cheese taco is wrong although
// its recipe is on the order, because the first one has used that entry up.
TEST(Judging, EachOrderedRecipeIsGoodForOneTaco) {
    const CustomerOrder order{{taco("cheesetaco"), taco("nothingtaco")}};
    const IngredientCounts cheese{{"cheese", 1}};
    EXPECT_FALSE(didPlayerScrewUpOrder({{}, cheese}, order));
    EXPECT_TRUE(didPlayerScrewUpOrder({cheese, cheese}, order));
}

// The rolls are random, so the rules are checked on every order and the frequencies only within
// bounds.
TEST_F(KitchenRules, RolledChangesAlwaysMakeSense) {
    int with_extras = 0, with_holds = 0;
    for (int roll = 0; roll < 2020; ++roll) {
        const CustomerOrder order = generateFoodOrder(order_table(Zone::I), taco_order_ramp(Zone::I), core().rnd);
        // An assertion that stops the test, since the next line reads the first element.
        ASSERT_EQ(order.recipes.size(), 1u);
        const OrderedTaco& one = order.recipes[0];
        with_extras += !one.extras.empty();
        with_holds += !one.holds.empty();
        for (const std::string& id : one.extras) EXPECT_EQ(one.expected(id), 2);
        for (const std::string& id : one.holds) {
            EXPECT_EQ(catalogue().at(id).itemType, ItemType::toppings);
            EXPECT_NE(id, "mold");
            EXPECT_NE(one.recipe->id, "cheesetaco");
        }
    }
    // About 73 percent of the 2020 rolls, with 1400 to 1560 accepted.
    EXPECT_NEAR(with_extras, 1480, 80);
    EXPECT_GT(with_holds, 400);
}

// This fixture keeps the game's own `take_order`, unlike the one for whole visits. The last two
// calls must return one taco even with a limit of three or a default ramp.
TEST_F(KitchenRules, EarlyOrdersArePlainAndRollingAlwaysEnds) {
    for (int roll = 0; roll < 300; ++roll) {
        const CustomerOrder order = game->kitchen.take_order();
        ASSERT_EQ(order.recipes[0].recipe->id, "cheesetaco");
        ASSERT_FALSE(order.hasModifications());
    }
    EXPECT_EQ(generateFoodOrder(start_order_table(), {.maxorder = 3}, core().rnd).recipes.size(), 1u);
    EXPECT_EQ(generateFoodOrder(order_table(Zone::J), {}, core().rnd).recipes.size(), 1u);
}

TEST_F(KitchenRules, ExtrasCostMoneyAndTipsRoundUp) {
    const CustomerOrder order{{taco("cheesetaco", {"cheese"})}};
    EXPECT_EQ(price_of(order, core().prices), 7);
    core().settings.difficulty = Difficulty::hard;
    EXPECT_EQ(price_of(order, core().prices), 9);
    // Both figures fit a fifth rounded up: 1.4 becomes 2, while 3 stays 3.
    EXPECT_EQ(tip_for(7), 2);
    EXPECT_EQ(tip_for(15), 3);
}

// The position in the list is the number of tips: a new stage starts at 1, 3, 5 and 7 tips, and
// the jar then stays at stage 4.
TEST(KitchenFigures, TheJarFillsByTheNumberOfTips) {
    std::vector<int> stages;
    for (int tips = 0; tips <= 9; ++tips) stages.push_back(tip_jar_stage(tips));
    EXPECT_EQ(stages, (std::vector{0, 1, 1, 2, 2, 3, 3, 4, 4, 4}));
}

KitchenSummary summary_of(std::initializer_list<Mood> moods) {
    KitchenSummary summary;
    for (const Mood mood : moods) summary.moods.push_back({find_customer("josh"), mood});
    return summary;
}

// The percentages fit a happy customer counting 1, a normal one a half and an angry one 0. One
// happy, one normal and two angry give 1.5 / 4 = 37.5, rounded to 38. At 50 the review is no
// longer angry.
TEST_F(KitchenRules, PerformanceSetsTheToneOfTheReview) {
    using enum Mood;
    const std::tuple<KitchenSummary, int, bool> cases[] = {
        {summary_of({normal, normal, angry}), 33, true},
        {summary_of({happy, normal, angry, angry}), 38, true},
        {summary_of({happy, angry}), 50, false},
    };
    for (const auto& [summary, percent, angry_review] : cases) {
        EXPECT_EQ(summary.performance(), percent);
        // Repeated because the choice draws on the random source.
        for (int n = 0; n < 20; ++n) EXPECT_EQ(choose_reviewer(summary, core().rnd).mood == angry, angry_review);
    }
}

// A set drops duplicates, so it reaches `count` only if no review came twice. The second round
// shows that the supply starts afresh once used up.
TEST_F(KitchenRules, ReviewsDoNotRepeatUntilTheyRunOut) {
    const int count = game->kit.strings.count("#happy_reviews");
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> seen;
        for (int n = 0; n < count; ++n) seen.insert(game->kitchen.reviews.get_random_review(Mood::happy));
        EXPECT_EQ(std::ssize(seen), count);
    }
}

// Drift is judged by distance and not by angle: 16 across over a length of 200 fails, although it
// is flatter than the accepted 15 over 110.
TEST_F(KitchenRules, AStraightSwipeFoldsOnlyAFilledTortilla) {
    EXPECT_TRUE(is_folding_swipe({0, 0}, {-15, -110}));
    EXPECT_FALSE(is_folding_swipe({0, 0}, {109, 0}));
    EXPECT_FALSE(is_folding_swipe({0, 0}, {200, 16}));

    Pilot pilot(engine());
    const auto board = engine().display.root().add<SwipeBoard>();
    auto& tortilla = board->createTortillaGroup({300, 300});
    pilot.drag({260, 300}, {400, 300});
    EXPECT_TRUE(board->hasTortilla());

    // Any group in `fillings` makes the tortilla count as filled. The slanted swipe, 100 down over
    // 140 across, still does not fold it.
    const auto filling = tortilla.fillings.emplace_back(board->add_group());
    pilot.drag({260, 300}, {400, 400});
    EXPECT_TRUE(board->hasTortilla());
    pilot.drag({260, 300}, {400, 300});
    EXPECT_FALSE(board->hasTortilla());
    EXPECT_TRUE(filling->removed());
    // The folded taco lies where the tortilla was, so a press there must pick it up.
    pilot.press({300, 300});
    EXPECT_EQ(board->draggedPreparedTaco(), board->preparedTacos().at(0));
}

}  // namespace
}  // namespace pellvane::test
