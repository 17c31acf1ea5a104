/*
 * Holds the game's tables and small calculations to figures worked out by hand: recipes and orders
 * by zone, prices, gun damage, random picks, number texts, boxes, canvas sizes, logging and
 * switches. Tests that need prices, guns, dice or collision bits use Rules; they may change its
 * Core, since gtest builds a new fixture for each test. The others call free functions or build
 * their own objects. Several figures are counts or totals of whole tables, so adding a row to a
 * table means changing its figure here too.
 */
#include <set>

#include "core/collision.hpp"
#include "core/numbers.hpp"
#include "core/ramps.hpp"
#include "core/unlockables.hpp"
#include "fixture.hpp"

namespace pellvane::test {
namespace {

using Rules = BareCore;
using Ids = std::set<std::string>;

// Returns the ids of one type and drops their counts. A set is sorted, which std::ranges::includes
// needs, and two sets compare equal whatever order the recipe lists its ingredients in.
Ids ingredients_of(const ItemDefinition& recipe, ItemType type) {
    Ids ids;
    for (const auto& [id, count] : recipe.ingredients) {
        if (catalogue().at(id).itemType == type) ids.insert(id);
    }
    return ids;
}

TEST(Catalogue, QueriesFindExactlyTheirCategory) {
    EXPECT_EQ(catalogue().getAllIDsFromCategories({Category::taco_recipe}).size(), 24U);
    EXPECT_EQ(catalogue().getAllIDsFromCategories({Category::general, Category::shop_item}).size(), 8U);
    EXPECT_EQ(catalogue().getAllIDsFromItemType(ItemType::ingredients).size(), 18U);
    EXPECT_TRUE(catalogue().getAllIDsFromCategories({Category::none}).empty());
    EXPECT_EQ(catalogue().find("entity_pig"), nullptr);
    EXPECT_EQ(catalogue().stock_list(Category::garage_items).front(), "toolkit");
}

TEST(Recipes, NoneIsAnotherLessSomeToppings) {
    const auto recipes = catalogue().getAllDefinitionsFromCategories({Category::taco_recipe});
    for (const ItemDefinition* a : recipes) {
        for (const ItemDefinition* b : recipes) {
            // The pair is exempt in this order only: a cheese taco may be a nothing taco with
            // something added. The loops visit both orders of every pair, so testing one direction
            // in the body is enough.
            if (a == b || (a->id == "cheesetaco" && b->id == "nothingtaco")) continue;
            if (ingredients_of(*a, ItemType::ingredients) != ingredients_of(*b, ItemType::ingredients)) continue;
            // Equal sets include each other, so two recipes with the same ingredients and the same
            // toppings fail here as well.
            EXPECT_FALSE(
                std::ranges::includes(ingredients_of(*a, ItemType::toppings), ingredients_of(*b, ItemType::toppings)))
                << a->id << " and " << b->id;
        }
    }
}

// Supplies and revealed recipes pile up from zone to zone, in the order of the map's keys, so an
// order in zone D may use what arrived in A to D but nothing that first arrives in E.
TEST_F(Rules, EveryOrderCanBeMadeInItsZoneAndPays) {
    const std::map<Zone, Ids> new_supplies = {
        {Zone::A, {"asadameat", "catfishmeat", "speeter", "cheese", "onions", "cilantro", "spicyflavorsauce"}},
        {Zone::B, {"pollomeat", "frogmeat", "menacermeat", "lettuce", "beans", "mold"}},
        {Zone::C, {"carnitasmeat", "fatflank"}},
        {Zone::D, {"bunnymeat", "helltain", "deadmeat"}},
        {Zone::E, {"condorkmeat"}},
        {Zone::F, {"spidermeat", "modcatmeat"}},
        {Zone::G, {"antmeat"}},
        {Zone::H, {"bearmeat", "hellshockermeat"}}};
    Ids supplies;
    // The cheese taco counts as revealed before any zone adds its recipes.
    Ids revealed = {"cheesetaco"};
    for (const auto& [zone, arrivals] : new_supplies) {
        supplies.insert(arrivals.begin(), arrivals.end());
        for (const std::string& id : get_tacos_for_zone(zone)) revealed.insert(id);
        for (const OrderChance& order : order_table(zone)) {
            const ItemDefinition& recipe = catalogue().at(order.name);
            SCOPED_TRACE(recipe.id);
            EXPECT_TRUE(revealed.contains(recipe.id));
            EXPECT_LE(ingredients_of(recipe, ItemType::ingredients).size(), 2U);
            for (const auto& [id, count] : recipe.ingredients) EXPECT_TRUE(supplies.contains(id)) << id;

            // Each topping is priced once, as ingredients_of drops the counts. The price must be
            // at least twice that cost, except for the cheese taco: on normal difficulty cheese
            // costs 3 and the taco brings 4, so doubling would ask for 6.
            int cost = 0;
            for (const std::string& id : ingredients_of(recipe, ItemType::toppings))
                cost += core.prices.get_shop_price(id);
            EXPECT_LE(recipe.id == "cheesetaco" ? cost : 2 * cost, core.prices.get_tacobuilder_price(recipe.id));
        }
    }
    // The zones must reveal as many recipes as the catalogue has in its taco category, 24 in the
    // first test.
    EXPECT_EQ(revealed.size(), 24U);
    EXPECT_EQ(engine.log.error_count(), 0);
}

TEST_F(Rules, OrdersAreDrawnByWeight) {
    // Indexed by index_of(zone), so it needs one total for each zone, in the order of the enum.
    const int totals[] = {370, 580, 740, 790, 1000, 1180, 1260, 1440, 1440, 0};
    for (const Zone zone : all_of_enum<Zone>()) {
        int total = 0;
        for (const OrderChance& order : order_table(zone)) total += order.chance;
        EXPECT_EQ(total, totals[index_of(zone)]) << name_of(zone);
    }
    std::map<std::string, int> drawn;
    // Zone A's chances add up to 370, so 3700 draws should give ten times each chance: 70 gives
    // 700 and 100 gives 1000. The standard deviations are about 24 and 27, so a margin of 90 is
    // more than three of them and a chance failure is rare.
    for (int i = 0; i < 3700; ++i) ++drawn[*roll_for_taco(order_table(Zone::A), core.rnd)];
    EXPECT_NEAR(drawn["cheesetaco"], 700, 90);
    EXPECT_NEAR(drawn["catfishtaco"], 1000, 90);
    EXPECT_EQ(roll_for_taco(start_order_table(), core.rnd), "cheesetaco");
    // A table with nothing to draw gives no value, so callers must look before they dereference as
    // the loop above does.
    EXPECT_EQ(roll_for_taco(order_table(Zone::J), core.rnd), std::nullopt);
}

TEST_F(Rules, DifficultyMovesPricesDamageAndScoreAtOnce) {
    struct Case {
        Difficulty difficulty;
        int cheese, cheese_taco, supercharger, grenade, kill_score;
        DamageRange m16, uzi;
    };
    // Prices rise with the difficulty while damage falls. From 150 and 850 on normal, easy makes
    // 112 and 637, three quarters with the fraction dropped, and hard makes 180 and 1020, a fifth
    // more.
    for (const Case& c : {Case{Difficulty::easy, 2, 4, 112, 637, 1, {31, 40}, {70, 84}},
                          Case{Difficulty::normal, 3, 4, 150, 850, 2, {22, 28}, {50, 60}},
                          Case{Difficulty::hard, 4, 6, 180, 1020, 4, {19, 24}, {43, 51}}}) {
        // The same Core serves all three cases, so a price or a damage range remembered from the
        // previous difficulty would fail the next one.
        core.settings = {.full_auto = false, .difficulty = c.difficulty};
        EXPECT_EQ(core.prices.get_shop_price("cheese"), c.cheese);
        EXPECT_EQ(core.prices.get_tacobuilder_price("cheesetaco"), c.cheese_taco);
        // The extra price does not move with the difficulty, so it has no column in Case.
        EXPECT_EQ(core.prices.get_tacobuilder_extra_price("cheesetaco"), 3);
        EXPECT_EQ(core.prices.get_garage_price("supercharger"), c.supercharger);
        EXPECT_EQ(core.prices.get_garage_price("grenade"), c.grenade);
        EXPECT_EQ(get_score_from_zone(Zone::A, c.difficulty), c.kill_score);
        EXPECT_EQ(core.weapons.get_weapon_damage("m16"), c.m16);
        EXPECT_EQ(core.weapons.get_weapon_damage("uzi"), c.uzi);
    }
}

TEST_F(Rules, EverythingOnSaleHasAPriceAndAnythingElseIsReported) {
    // An item without a garage price gets 9999, so a price below 1000 shows that the item really
    // has one.
    for (const auto& id : catalogue().getAllIDsFromCategories({Category::garage, Category::garage_truck_front})) {
        EXPECT_LT(core.prices.get_garage_price(id), 1000) << id;
    }
    EXPECT_EQ(core.prices.get_garage_price("gas"), 9999);
    EXPECT_EQ(sandbox.logged("ERROR: Unable to find price for item gas"), 1);
}

TEST_F(Rules, EveryGunCanBeatItsCopOnHardAndOnFullAutoOutdoesTheOneBefore) {
    for (const bool full_auto : {false, true}) {
        // The records are fetched again on each pass because the mode changes them: on full auto
        // every gun must say it is automatic.
        core.settings = {.full_auto = full_auto, .difficulty = Difficulty::hard};
        double previous = 0;
        for (const char* id : kGunIds) {
            const WeaponRecord& gun = *core.weapons.get_weapon_data(id);
            const DamageRange damage = core.weapons.get_weapon_damage(id);
            const int pellets = gun.type == ProjectileKind::shotgun ? 4 : 1;
            // Average damage of a shot over the seconds between shots. Dividing by 2.0 keeps the
            // half: the m16's 19 to 24 on hard averages 21.5, not 21.
            const double per_second = pellets * (damage.min + damage.max) / 2.0 / to_seconds(gun.rate);
            // The time shrinks and the damage needed grows with the rank. Rank 1 has 60 seconds
            // for 5000, about 83 a second; rank 3 has 54.2 seconds for 12500, about 231 a second.
            EXPECT_GT(per_second * (60 - 2.9 * (gun.rank - 1)), 1.25 * (4000 + 3000 * (gun.rank - 1))) << id;
            // Relies on kGunIds being listed from the weakest gun to the strongest. Without full
            // auto the order is not checked.
            EXPECT_TRUE(per_second > previous || !full_auto) << id;
            previous = per_second;
            EXPECT_TRUE(gun.automatic || !full_auto) << id;
        }
    }
    EXPECT_EQ(core.weapons.get_weapon_data(""), nullptr);
}

TEST(Unlockables, TheTrayListsAllButTheRegisterAndTheStandingOnesExist) {
    const UnlockableData& table = unlockable_data();
    // The set counts different ids, so a repeated one would not raise the figure.
    EXPECT_EQ(Ids(table.order.begin(), table.order.end()).size(), 89U);
    EXPECT_EQ(std::ranges::count(table.order, "gold-register"), 0);
    EXPECT_NE(table.find("gold-register"), nullptr);
    EXPECT_EQ(table.find("skull-demon")->decal_path(), "_gfx/premiumshop/decals/skulls/demon.png");
    for (const std::string& id : table.standing) EXPECT_NE(table.find(id), nullptr) << id;
}

TEST_F(Rules, DiceCutFractionsAndTakeTheirBoundsInEitherOrder) {
    // Gathers every value seen in 200 draws. With three possible values, the chance of missing one
    // is far too small to make the test fail now and then.
    const auto outcomes = [this](double a, double b) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(core.rnd(a, b));
        return seen;
    };
    EXPECT_EQ(outcomes(3, 1), (std::set{1, 2, 3}));
    // Bounds are cut towards zero, not rounded down: -0.2 and 0.2 both become 0, and -1.9 below
    // becomes -1, where rounding down would let -2 appear.
    EXPECT_EQ(outcomes(-0.2, 0.2), std::set{0});
    EXPECT_EQ(outcomes(1.5, 2), (std::set{1, 2}));
    EXPECT_EQ(outcomes(-1.9, 0), (std::set{-1, 0}));
    EXPECT_EQ(outcomes(3, 3), std::set{3});
    EXPECT_EQ(outcomes(0.5, 0.9), std::set{0});
    EXPECT_EQ(outcomes(1.3, 1.5), std::set{1});
    EXPECT_EQ(outcomes(0, 1), (std::set{0, 1}));
    std::set<int> ends;
    // Both ends of a wide range must be reachable. Each has one chance in 601 per draw, so 20000
    // draws practically always find them, and the loop stops as soon as both are seen.
    for (int i = 0; i < 20000 && ends.size() < 2; ++i) {
        const int drawn = core.rnd(-300, 300);
        if (drawn == -300 || drawn == 300) ends.insert(drawn);
    }
    EXPECT_EQ(ends, (std::set{-300, 300}));
    for (int i = 0; i < 1000; ++i) {
        const double fraction = core.rnd();
        ASSERT_TRUE(fraction >= 0 && fraction < 1);
        // With a single bound the range starts at 1, and 2.9 is cut to 2.
        const int one_or_two = core.rnd(2.9);
        ASSERT_TRUE(one_or_two == 1 || one_or_two == 2);
    }
}

TEST_F(Rules, PicksComeInRoundsWithThePartialOneFirst) {
    const std::vector three{1, 2, 3};
    for (int i = 0; i < 50; ++i) {
        for (const auto& picks : {core.rnd.chooseNR(three, 7), core.rnd.chooseNumbers(3, 7)}) {
            // The checks below read up to the seventh pick, so a shorter result must stop the test
            // first.
            ASSERT_EQ(picks.size(), 7U);
            // Seven picks from three make two full rounds and one pick over. The odd pick comes
            // first, so the full rounds start at 1 and 4, and each holds every element once.
            EXPECT_TRUE(std::is_permutation(three.begin(), three.end(), picks.begin() + 1));
            EXPECT_TRUE(std::is_permutation(three.begin(), three.end(), picks.begin() + 4));
        }
    }
    for (int i = 0; i < 20; ++i) {
        const auto all = core.rnd.chooseN(three, 3);
        EXPECT_TRUE(std::is_permutation(three.begin(), three.end(), all.begin(), all.end()));
        const auto numbers = core.rnd.chooseNumbers(5, 5);
        EXPECT_TRUE(std::is_permutation(numbers.begin(), numbers.end(), std::vector{1, 2, 3, 4, 5}.begin()));
        EXPECT_EQ(core.rnd.chooseNR(three, 2).size(), 2U);
    }
    // Asking for none, for more than there are without repeats, or from nothing gives an empty
    // result, not a shorter one.
    EXPECT_TRUE(core.rnd.chooseN(three, 0).empty());
    EXPECT_TRUE(core.rnd.chooseN(std::vector{1, 2}, 3).empty());
    EXPECT_TRUE(core.rnd.chooseN(three, 4).empty());
    EXPECT_TRUE(core.rnd.chooseNR(std::vector<int>(), 2).empty());
    EXPECT_TRUE(core.rnd.chooseNumbers(0, 2).empty());
    EXPECT_TRUE(core.rnd.chooseNumbers(3, 0).empty());
    EXPECT_EQ(sandbox.logged("WARNING: Must choose 1 or more elements."), 1);
}

TEST(Numbers, RoundAndFormat) {
    // Halves go up towards positive infinity, not away from zero: -2.5 gives -2 and -0.5 gives 0,
    // while 2.5 gives 3.
    EXPECT_EQ(round_half_up(-2.5), -2);
    EXPECT_EQ(round_half_up(1.25, 1), 1.3);
    EXPECT_EQ(round_half_up(2.5), 3);
    EXPECT_EQ(round_half_up(0.5), 1);
    EXPECT_EQ(round_half_up(-0.5), 0);
    EXPECT_EQ(round_half_up(3.14159, 2), 3.14);
    EXPECT_EQ(sign(-0.1), -1);
    EXPECT_EQ(sign(0), 0);
    EXPECT_EQ(sign(4), 1);
    EXPECT_EQ(comma_value(999), "999");
    EXPECT_EQ(comma_value(-2500), "-2,500");
    EXPECT_EQ(comma_value("1234.5678"), "1,234.5678");
    // 100 * 29 / 50 is exactly 58, but 100 * 0.58 in doubles comes out just below it and would
    // floor to 57.
    EXPECT_EQ(share_floor(100, 29, 50), 58);
    EXPECT_EQ(share_ceil(35, 140, 100), 49);
    EXPECT_EQ(comma_value(1000000), "1,000,000");
    // The sign must not count as a digit, or -250 would get a comma after the minus.
    EXPECT_EQ(comma_value(-250), "-250");
    EXPECT_EQ(comma_value(-2500.1234), "-2,500.1234");
    // Whole amounts stay unpadded, while others get two digits before the point: 7 but 07.50.
    // Cents are cut, not rounded, so 9.999 gives 09.99. 0.29 must still give 29 cents, though 0.29
    // * 100 in doubles is just below 29.
    const std::pair<double, const char*> amounts[] = {{7, "7.00"},      {7.5, "07.50"},   {12.25, "12.25"},
                                                      {3.999, "03.99"}, {0.29, "00.29"},  {2500, "2500.00"},
                                                      {0.5, "00.50"},   {9.999, "09.99"}, {20, "20.00"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(convertNumberToDollarAndCents(amount), text);
}

TEST(Boxes, EdgesOverlapButContainNothing) {
    constexpr Bounds box{0, 0, 10, 10};
    constexpr Bounds inner{2, 2, 8, 8};
    // Boxes that share only the edge at x = 10 overlap, but a point on an edge is not contained,
    // and a box is not inside itself.
    EXPECT_TRUE(doAABBsOverlap(box, {10, 0, 20, 10}));
    EXPECT_FALSE(doAABBsOverlap(box, {10.5, 0, 20, 10}));
    EXPECT_FALSE(doesAABBContainPoint({0, 5}, box));
    EXPECT_FALSE(aabb_inside_aabb(box, box));
    EXPECT_TRUE(aabb_inside_aabb(inner, box));
    // The order of the arguments matters here: the same two boxes give false one way and true the
    // other.
    EXPECT_FALSE(doAABBsIntersect(inner, box));
    EXPECT_TRUE(doAABBsIntersect(box, inner));
    EXPECT_FALSE(doAABBsIntersect({-1, 2, 3, 8}, box));
}

TEST_F(Rules, CollisionBitsGoByFirstUseUntilTheyRunOut) {
    // The second call must give the same bits as the first: a takes 1, b takes 2 and c takes 4, so
    // the mask of b and c is 6.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(core.collision_filter.create_filter("a", {"b", "c"}), (CollisionFilter{1, 6}));
    // Thirteen more names take the bits from 8 to 0x8000, which uses up all sixteen. The late
    // layer then gets category 0, but its mask still finds the bit of layer 15.
    for (int i = 3; i < 16; ++i) core.collision_filter.create_filter(std::to_string(i), {"a"});
    EXPECT_EQ(core.collision_filter.create_filter("late", {"15"}), (CollisionFilter{0, 0x8000}));
    EXPECT_EQ(sandbox.logged("Unable to create mask for layer late."), 1);
}

TEST(Canvas, FollowsTheScreenWithinItsLimits) {
    // The width stays at 1136 until the height would pass 768; then the height is held and the
    // width shrinks, as 4:3 gives 1024 by 768. Without the flag a screen wider than 16:9 still
    // gets 639, while with it 1950 by 900 gets 1136 * 900 / 1950 = 524.31.
    EXPECT_EQ(canvas_for_screen({1920, 1080}, false), Size(1136, 639));
    EXPECT_EQ(canvas_for_screen({2048, 1536}, true), Size(1024, 768));
    EXPECT_EQ(canvas_for_screen({1680, 1050}, false), Size(1136, 710));
    EXPECT_NEAR(canvas_for_screen({1950, 900}, true).height, 524.31, 0.01);
    EXPECT_EQ(canvas_for_screen({3440, 1440}, false), Size(1136, 639));
    EXPECT_EQ(canvas_for_ratio(canvas_width / 768), Size(1136, 768));
    EXPECT_EQ(canvas_for_screen({1600, 1000}, true), Size(1136, 710));
}

TEST(Environment, MovesButtonsOnlyWhereThePartsSay) {
    const Environment notched({1136, 524}, {.profile = DeviceProfile::ios, .architecture = "iPhone10,6"});
    // Positions from the centre rightwards move 30 to the left and those left of it 30 to the
    // right, so both sides move inwards.
    EXPECT_EQ(notched.ADJUST_IPHONEX(notched.XC), notched.XC - 30);
    EXPECT_EQ(notched.ADJUST_IPHONEX(notched.XC - 1), notched.XC + 29);
    // The architecture decides this, not the profile: an Android profile moves its buttons too,
    // and a longer name that begins the same way still matches.
    const Environment phone({1136, 639}, {.profile = DeviceProfile::android, .architecture = "iPhone10,6x"});
    EXPECT_EQ(phone.ADJUST_IPHONEX(0), 30);
    const Environment plain({1136, 639}, {.profile = DeviceProfile::android, .architecture = "aarch64"});
    EXPECT_EQ(plain.ADJUST_IPHONEX(0), 0);
    EXPECT_EQ(mobile_or_desktop<std::string>("#town_tutorial_mobile", "#town_tutorial_desktop"),
              "#town_tutorial_mobile");
    // The constant is made from pi to eight decimals. EXPECT_DOUBLE_EQ allows only a few units in
    // the last place, so putting full pi in its place would fail.
    EXPECT_DOUBLE_EQ(deg_to_rad * 180, 3.14159265);

    Sandbox sandbox;
    Engine engine(sandbox.options(DeviceProfile::android));
    const Ref<Group> button = engine.display.root().add_group({.x = 7});
    const Environment simulated({1136, 639}, {.profile = DeviceProfile::android, .simulator = true});
    EXPECT_TRUE(simulated.ON_MOBILE && simulated.has_mouse());
    // Outside the simulator both helpers leave the button alone, so its scale of 1 and x of 7 must
    // survive until the simulated calls.
    plain.ui_scale(*button);
    plain.ui_adjustxy(*button, {40, 40});
    EXPECT_EQ(button->xScale, 1);
    EXPECT_EQ(button->x, 7);
    simulated.ui_scale(*button);
    simulated.ui_adjustxy(*button, {40, 40});
    EXPECT_EQ(button->xScale, 0.5);
    EXPECT_EQ(button->yScale, 0.5);
    EXPECT_EQ(button->position(), Point(40, 40));
}

TEST(Log, ShowsOnlyWarningsAndOtherLevelsUntilDebugPrinting) {
    std::vector<std::string> lines;
    // The sink collects the finished lines, so the test sees exactly what would be shown.
    Log log([&lines](std::string_view line) { lines.emplace_back(line); });
    log.info("quiet");
    log.print("also quiet");
    log.warning("loud");
    log.write("err", "odd level");
    EXPECT_EQ(lines, (std::vector<std::string>{"WARNING: loud", "err: odd level"}));

    lines.clear();
    log.verbose = log.show_origin = true;
    log.info("where");
    EXPECT_EQ(lines.size(), 1U);
    // The origin holds this source file's name, so renaming the file means changing the text here.
    EXPECT_TRUE(lines[0].starts_with("LOG: rules_test.cpp:") && lines[0].ends_with(", where")) << lines[0];
}

TEST(Switches, DevelopmentModeImpliesAndIsImplied) {
    EXPECT_FALSE(Switches().derived().debug_development_mode);
    const Switches developing = Switches{.debug_development_mode = true}.derived();
    EXPECT_TRUE(developing.debug_print && !developing.encode_save_data);
    // Implications go one step only: debug_curves turns development mode on, but that mode's own
    // effects, printing and plain saves, do not follow.
    const Switches curves = Switches{.debug_curves = true}.derived();
    EXPECT_TRUE(curves.debug_development_mode && curves.encode_save_data && !curves.debug_print);
}

}  // namespace
}  // namespace pellvane::test
