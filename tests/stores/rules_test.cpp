/*
 * Checks the rules behind the two stores without clicking through them: what they stock and save,
 * when a good is refused, what paying changes, when the player is stranded and how the slot
 * machine pays. Most tests run on the fixture's booted game, in city 3 with a family truck at 1000
 * health, and change its inventory or records before asking a rule for its verdict. That game also
 * fails a test at teardown if an error was logged. The ladder and pay table tests need no game,
 * because their rules depend on their arguments alone.
 */
#include <set>

#include "stores/fixture.hpp"
#include "stores/rules/garage_rules.hpp"
#include "stores/rules/shop_rules.hpp"
#include "stores/rules/stranding.hpp"
#include "stores/slots/flag_rewards.hpp"
#include "stores/slots/scoring.hpp"
#include "stores/stock/ladders.hpp"

namespace pellvane::test {
namespace {

using namespace store;
using Ids = std::vector<std::string>;
using StoreRules = InStore;

// Adds once per entry, so a repeated id asks for more of the same good: Ids(99, "mold") asks for
// 99 molds. No refusal is consulted here, which lets the tests build carts that are already at or
// over a limit.
Cart cart_of(const Ids& ids) {
    Cart cart;
    for (const std::string& id : ids) cart.add(id);
    return cart;
}

bool lists(const Ids& ids, const std::string& id) {
    return std::ranges::count(ids, id) > 0;
}

TEST_F(StoreRules, NoStapleIsMissingFromTwoShopsRunning) {
    // Outlives both the city loop and the new game, so the first open shop of the second round is
    // also compared with the last open one of the first.
    std::string missed;
    std::set<std::size_t> sizes;
    int robbed = 0;
    for (int round = 0; round < 2; ++round) {
        core().messages.send_message<msg::OnNewGame>();
        for (int city = 1; city <= kCityCount; ++city) {
            ShopRecord stocked = stores().shop.stock(city, false);
            // These four cities must keep at least five goods, so they can be neither empty nor
            // down to the smallest stock.
            const bool sheltered = city <= 3 || city == 36;
            // The fan is an extra on top of the normal stock and would blur the sizes counted
            // below.
            std::erase(stocked.inventory, kGoldenFan);
            EXPECT_TRUE(!sheltered || stocked.inventory.size() >= 5) << city;
            EXPECT_TRUE(stocked.name != "#las-vegas" || stocked.decor.slotmachine);
            sizes.insert(stocked.inventory.size());
            robbed += stocked.robbed();
            // A robbed shop has no staples to compare. Skipping it leaves the last missing staple
            // as it was, so the rule holds between one open shop and the next open one.
            if (stocked.robbed()) continue;

            // Starts as the four staples and loses those in stock, so exactly one must remain: the
            // one this shop lacks.
            Ids absent{"cheese", "spicyflavorsauce", "onions", "cilantro"};
            std::erase_if(absent, [&](const std::string& id) { return lists(stocked.inventory, id); });
            ASSERT_EQ(absent.size(), 1u);
            // The exchange hands back the previous shop's missing staple while storing this one's.
            // The first comparison is with an empty string and passes.
            EXPECT_NE(std::exchange(missed, absent[0]), absent[0]);
        }
    }
    // Equality works both ways: no other size may occur, and each of these must turn up at least
    // once in the two rounds.
    EXPECT_EQ(sizes, (std::set<std::size_t>{0, 4, 5, 6}));
    EXPECT_GT(robbed, 0);
}

// The same city is stocked three times, so a call must follow its tutorial flag and not hand back
// what an earlier call left there.
TEST_F(StoreRules, TheTutorialsShopSellsOnlyCheeseUntilItIsOver) {
    EXPECT_EQ(stores().shop.stock(2, true).inventory, Ids{"cheese"});
    EXPECT_EQ(stores().shop.stock(2, true).inventory, Ids{"cheese"});
    EXPECT_GE(stores().shop.stock(2, false).inventory.size(), 5u);
}

TEST_F(StoreRules, AGarageStocksWhatSuitsTheTruck) {
    const Ids parts{"rocketlauncher", "flamethrower", "steelshield"};
    for (int city = 1; city <= kCityCount; ++city) {
        // Even cities are stocked as if in the tutorial, so one loop covers both kinds.
        const bool tutorial = city % 2 == 0;
        GarageRecord stocked = stores().garage.stock(city, parts, tutorial);
        EXPECT_EQ(has_tutorial_rocket(stocked, parts), tutorial);
        EXPECT_LE(stocked.inventory.size(), 6u);
        if (tutorial) {
            stores().garage.remove_tutorial_rocket(city);
            // The removal changes the stored record while this variable is a copy, so it has to be
            // read again.
            stocked = stores().garage.record(city);
            EXPECT_FALSE(has_tutorial_rocket(stocked, parts));
        }
        std::multiset<std::string> shelved;
        for (const auto& shelf : stocked.shelves) {
            // Shelves hold places in the inventory counted from 1, hence the minus one. A place
            // outside the inventory makes at() throw and fails the test.
            for (const int place : shelf) shelved.insert(stocked.inventory.at(static_cast<std::size_t>(place - 1)));
        }
        // Compares with the distinct goods, so one listed twice in the inventory still takes a
        // single place: six entries with one repeat must fill five places.
        EXPECT_EQ(shelved.size(), std::set(stocked.inventory.begin(), stocked.inventory.end()).size());
        for (const char* id : {kToolkit, kRockets, kPropane}) EXPECT_EQ(shelved.count(id), 1u) << id;
        // Upgrades already on the truck may not be offered again, though the rockets and propane
        // they use must be.
        for (const std::string& id : parts) EXPECT_EQ(shelved.count(id), 0u) << id;
    }
}

TEST_F(StoreRules, StockOutlastsARestartButNotTheGame) {
    shop().shelves[0].robbed = true;
    // These are copies, since the restart replaces the game that holds the records.
    const ShopRecord robbed = shop();
    const ShopRecord stocked_shop = stores().shop.stock(1, false);
    const GarageRecord stocked_garage = stores().garage.stock(1, {}, false);
    reload();
    EXPECT_EQ(shop(), robbed);
    EXPECT_EQ(stores().shop.record(1), stocked_shop);
    EXPECT_EQ(stores().garage.record(1), stocked_garage);

    world().gameover();
    EXPECT_FALSE(stores().garage.record(1).stocked());
    // The restart shows that the end of the game emptied the save as well as the records in
    // memory.
    reload();
    EXPECT_FALSE(stores().shop.record(1).stocked());
    EXPECT_FALSE(stores().garage.record(1).stocked());
}

// Both files hold junk around one usable good for city 3. In the shop, places 9, null and -1 lead
// nowhere and place 2 is no known good, which leaves beans at place 1. In the garage, 0 and 3 are
// out of range and 2 is unknown, which leaves the toolkit. The teardown adds that none of this may
// be logged as an error.
TEST_F(StoreRules, DamagedSavesStillGiveWorkingStores) {
    engine().files.write(Folder::documents, file_save_shops, R"({"meta": {}, "data": [7, null, {"poster": "../x",
        "postertext": 99, "inventory": ["beans", "truck"], "shelves": [9, null, 1, -1, 2]}]})");
    engine().files.write(Folder::documents, file_save_garages, R"({"meta": {}, "data": {"1": 7, "3": {"poster": 2.5,
        "slotmachine": true, "slotname": -4, "inventory": ["toolkit", "nonsense"], "shelves": [[0, 1, 3, 2]]}}})");
    enter("shop");
    ASSERT_EQ(view().goods.size(), 1u);
    EXPECT_EQ(view().goods[0].id, "beans");
    enter("garage");
    EXPECT_EQ(view().goods, (std::vector<StoreView::Good>{{"toolkit", 35}}));
    // City 1 has a junk entry, city 3 a record with a bad poster, and city 66 no entry at all.
    // Each must still come out with a poster number of at least 1.
    for (const int city : {1, 3, 66}) {
        EXPECT_GE(stores().shop.record(city).decor.poster, 1);
        EXPECT_GE(stores().garage.record(city).decor.poster, 1);
    }
}

// "04" is read as city 4. City 3 appears as both "3" and "003", and the plain form wins, so its
// inventory is the one with armor. Once written again, only the plain keys may remain.
TEST_F(StoreRules, AGarageIsReadUnderAnyFormOfItsCitysNumberButWrittenUnderOne) {
    engine().files.write(Folder::documents, file_save_garages, R"({"04": {"inventory": ["toolkit"],
        "shelves": [[1]]}, "3": {"inventory": ["toolkit", "armor"], "shelves": [[2]]}, "003": {"shelves": [[1]]}})");
    reload();
    EXPECT_EQ(stores().garage.record(4).inventory, Ids{"toolkit"});
    EXPECT_EQ(stores().garage.record(3).inventory, (Ids{"toolkit", "armor"}));
    stores().garage.record(4).inventory.push_back("armor");
    stores().garage.stock(5, {}, false);
    reload();
    EXPECT_EQ(stores().garage.record(4).inventory, (Ids{"toolkit", "armor"}));
    const auto saved = core().saves.load_table(file_save_garages);
    EXPECT_TRUE(saved->view()["4"].is_record() && saved->view()["3"].is_record());
    EXPECT_TRUE(saved->view()["04"].is_missing() && saved->view()["003"].is_missing());
}

// A rung appears in its own zone and not one earlier: after truck-typical there is nothing in B
// and truck-western in C. The gun shelf is separate from the gun on it: after the uzi it stands
// empty in D and holds the rpg in E, while a grenade gets no shelf even in J.
TEST(Ladders, ShowTheNextRungOnceItsZoneIsReached) {
    EXPECT_EQ(showroom_for("truck-family", "m16", Zone::A, true).truck_on_display, "truck-typical");
    EXPECT_FALSE(showroom_for("truck-typical", "m16", Zone::B, true).truck_on_display);
    EXPECT_EQ(showroom_for("truck-typical", "m16", Zone::C, false).truck_on_display, "truck-western");
    EXPECT_FALSE(showroom_for("truck-chrome", "m16", Zone::J, false).gun_shelf);
    EXPECT_FALSE(showroom_for("truck-chrome", "grenade", Zone::J, true).gun_shelf);
    EXPECT_TRUE(showroom_for("truck-chrome", "uzi", Zone::D, true).gun_shelf);
    EXPECT_FALSE(showroom_for("truck-chrome", "uzi", Zone::D, true).gun_on_display);
    EXPECT_EQ(showroom_for("truck-chrome", "uzi", Zone::E, true).gun_on_display, "rpg");
}

TEST_F(StoreRules, JoccosRefusals) {
    // Enough cash that the total can't decide any case before the last two.
    have({{"cash", 100000}});
    // Five different goods fill the cart. A sixth kind is refused, but more beans are fine because
    // they are already in it; a second fan has a refusal of its own.
    const Cart five = cart_of({"cheese", "onions", "beans", "mold", kGoldenFan});
    EXPECT_EQ(shop_refusal(core(), cart_of(Ids(99, "mold")), "mold", false), std::nullopt);
    EXPECT_EQ(shop_refusal(core(), cart_of(Ids(100, "mold")), "mold", false), ShopRefusal::food);
    EXPECT_EQ(shop_refusal(core(), cart_of(Ids(2, "cheese")), "mold", true), ShopRefusal::ftuemax);
    EXPECT_EQ(shop_refusal(core(), five, kGoldenFan, false), ShopRefusal::fan_max);
    EXPECT_EQ(shop_refusal(core(), five, "lettuce", false), ShopRefusal::max);
    EXPECT_EQ(shop_refusal(core(), five, "beans", false), std::nullopt);
    // One mold costs 7, so having exactly the price is enough and 6 is not.
    have({{"cash", 7}});
    EXPECT_EQ(shop_refusal(core(), {}, "mold", false), std::nullopt);
    have({{"cash", 6}});
    EXPECT_EQ(shop_refusal(core(), {}, "mold", false), ShopRefusal::total);
}

TEST_F(StoreRules, SurplusStartsAboveThirty) {
    // Asada meat counts as surplus from 31. The 90 cheese, far above that number, must not count.
    have({{"asadameat", 30}, {"cheese", 90}});
    EXPECT_FALSE(find_surplus(core()));
    have({{"asadameat", 31}});
    EXPECT_EQ(find_surplus(core())->scrap, 5);
    core().settings.difficulty = Difficulty::easy;
    EXPECT_EQ(find_surplus(core())->scrap, 8);
}

// Each row gives the parts on the truck, the cart, the good asked for, the propane owned and the
// refusal expected, where an empty one means the good may be added.
TEST_F(StoreRules, RovazsRefusals) {
    struct Case {
        Ids parts, cart;
        std::string good;
        int propane;
        std::string refusal;
    };
    // With 8 rockets owned and a limit of 10, one in the cart leaves room for another (8 + 1 + 1 =
    // 10), but two do not (8 + 2 + 1 = 11). Three goods fill this cart even for a good already in
    // it, unlike in the shop. Rival shields clash only within the cart: an epicshield may replace
    // a steelshield already fitted.
    const Case cases[] = {
        {{}, {kRockets, "meatfan", "steelshield"}, kRockets, 0, "#rovaz-max-items"},
        {{}, {"meatfan"}, "meatfan", 0, "#rovaz-limit"},
        {{}, {"flamethrower"}, kPropane, 0, "#rovaz-dont-need"},
        {{}, {}, kPropane, 0, "#rovaz-no-flamethrower"},
        {{"flamethrower"}, {}, kPropane, 241, "#rovaz-propane-max"},
        {{"flamethrower"}, {}, kPropane, 240, ""},
        {{}, {kRockets}, kRockets, 0, ""},
        {{}, {kRockets, kRockets}, kRockets, 0, "#rovaz-rocket-max"},
        {{}, {}, kToolkit, 0, "#rovaz-no-fix"},
        {{}, {"steelshield"}, "epicshield", 0, "#rovaz-conflict-cart"},
        {{}, {"panel-light"}, "panel-heavy", 0, "#rovaz-conflict-cart"},
        {{"meatfan"}, {}, "meatfan", 0, "#rovaz-already-have"},
        {{"steelshield"}, {}, "epicshield", 0, ""},
    };
    for (const Case& c : cases) {
        // Set again for each row, so that nothing carries over from the row before.
        have({{"scrap", 9000}, {"rockets", 8}, {"propane", c.propane}});
        inv().ensure<CurrentTruck>()->parts = c.parts;
        EXPECT_EQ(garage_refusal(core(), cart_of(c.cart), c.good).value_or(""), c.refusal) << c.good;
    }
    have({{"armor", 5}});
    // Half-worn armor changes the reason for refusing a toolkit, although the truck itself still
    // needs no repair.
    inv().getItem("armor")->max = 10;
    EXPECT_EQ(garage_refusal(core(), {}, kToolkit), "#rovaz-no-fix-armor");
}

TEST_F(StoreRules, AnUpgradePushesTheOldOneOffItsMount) {
    have({{"scrap", 9000}, {"rockets", 9}});
    const auto truck = inv().ensure<CurrentTruck>();
    pay_garage(world(), cart_of({"flamethrower", "rocketlauncher"}));
    EXPECT_EQ(count("propane"), 300);
    EXPECT_EQ(count("rockets"), 10);
    // at() throws when there is no entry, so this checks that the tip exists and is still unseen.
    EXPECT_FALSE(truck->upgrade_tutorial.at(UpgradeTip::flamethrower));

    // The scoop takes the flamethrower's mount. The old part must leave the truck, the inventory
    // and the pending tips together, while the launcher on its other mount stays.
    pay_garage(world(), cart_of({"monsterscoop"}));
    EXPECT_EQ(truck->parts, (Ids{"rocketlauncher", "monsterscoop"}));
    EXPECT_FALSE(inv().getItem("flamethrower"));
    EXPECT_FALSE(truck->upgrade_tutorial.contains(UpgradeTip::flamethrower));
}

TEST_F(StoreRules, AGunMakesTheRepairFreeAndNoMore) {
    inv().ensure<CurrentTruck>()->type = "truck-chrome";
    have({{"scrap", 9000}, {"health", get_current_max_health(core()) - 500}});
    EXPECT_TRUE(pay_garage(world(), cart_of({"panel-heavy", "shotgun", kToolkit})));
    // The expected total leaves out the toolkit, which is how the test sees that it was free.
    EXPECT_EQ(count("scrap"), 9000 - garage_total(core(), cart_of({"panel-heavy", "shotgun"})));
    // The maximum is read afresh after paying, so health must still be 500 short of it: the free
    // toolkit has repaired nothing here.
    EXPECT_EQ(count("health"), get_current_max_health(core()) - 500);
    EXPECT_EQ(get_current_truck_weapon(core()), "shotgun");
}

TEST_F(StoreRules, EveryWayOutComesBeforeTheRescue) {
    struct Case {
        int cash, scrap, cheese;
        std::optional<Currency> machine;
        Stranding expected;
    };
    // Has to come before strand(), which creates the town's entry.
    EXPECT_EQ(check_is_player_screwed(world(), {}), Stranding::none) << "a town never seen";
    strand();
    const int price = gas_price(world().zone());
    // Gas needs more cash than its price, so exactly the price falls through to the other ways
    // out. Scrap suffices from 70 above the price; one less, with 9 cheese, is too few condiments.
    // With 10 cheese the machine decides, and it needs 5 scrap or 8 cash in the currency it takes.
    const Case cases[] = {
        {price + 1, 0, 0, {}, Stranding::none},
        {price, 70 + price, 0, {}, Stranding::enough_scrap},
        {price, 69 + price, 9, {}, Stranding::too_few_condiments},
        {0, 5, 10, Currency::scrap, Stranding::play_slots},
        {0, 4, 10, Currency::scrap, Stranding::rescue},
        {8, 5, 10, Currency::cash, Stranding::play_slots},
        {7, 5, 10, Currency::cash, Stranding::rescue},
    };
    for (const Case& c : cases) {
        have({{"cash", c.cash}, {"scrap", c.scrap}, {"cheese", c.cheese}});
        EXPECT_EQ(check_is_player_screwed(world(), c.machine), c.expected) << c.cash << " " << c.scrap;
    }

    // The last row left 7 cash, 5 scrap and no gas, which without a machine means rescue. A
    // customer still to be served prevents that, and his death brings it back.
    TownRecord& town = inv().ensure<TownActionData>()->towns[world().get_city_id()];
    town.current_customers = {"josh"};
    EXPECT_EQ(check_is_player_screwed(world(), {}), Stranding::none);
    town.dead = {{1}};
    EXPECT_EQ(check_is_player_screwed(world(), {}), Stranding::rescue);
    // Enough gas for the shortest road out is already a way to leave. The minimum needs the city
    // to have at least one link.
    have({{"gas", std::ranges::min(world().get_current_city_data().connect, {}, &Link::gas).gas}});
    EXPECT_EQ(check_is_player_screwed(world(), {}), Stranding::none);
}

TEST(SlotRules, PayTable) {
    struct Case {
        PayLine line;
        int cash, scrap;
        bool jackpot_siren;
    };
    // The siren does not follow the size of the prize: three different tacos pay 20 with it, while
    // a pair of anttacos with a guytaco pays 22 without.
    const Case cases[] = {
        {{"anttaco", "anttaco", "anttaco"}, 90, 300, true}, {{"mold", "mold", "mold"}, 60, 300, true},
        {{"beans", "beans", "beans"}, 36, 36, true},        {{"anttaco", "anttaco", "guytaco"}, 22, 30, false},
        {{"anttaco", "guytaco", "mold"}, 20, 100, true},    {{"beans", "guytaco", "beans"}, 12, 12, false},
        {{"beans", "guytaco", "mold"}, 0, 0, false},        {{"beans", "beans", "cheese"}, 0, 0, false},
    };
    for (const Case& c : cases) {
        // The machine pays in the other currency: played with scrap it pays the cash column, and
        // played with cash the scrap column. A losing line gives no win, which the default turns
        // into a prize of 0.
        const Win in_shop = evaluate_spin(c.line, Currency::scrap).value_or(Win{});
        EXPECT_EQ(in_shop.prize, c.cash) << ::testing::PrintToString(c.line);
        EXPECT_EQ(in_shop.jackpot_siren, c.jackpot_siren) << ::testing::PrintToString(c.line);
        EXPECT_EQ(evaluate_spin(c.line, Currency::cash).value_or(Win{}).prize, c.scrap);
    }
}

TEST_F(StoreRules, AReelIsTeasedOnlyTowardsAWin) {
    // The arguments are the two reels already stopped, and their order makes no difference. No
    // target means that there is nothing to tease towards.
    EXPECT_EQ(last_reel_target("beans", "anttaco"), "beans");
    EXPECT_EQ(last_reel_target("anttaco", "beans"), "beans");
    EXPECT_EQ(last_reel_target("anttaco", "anttaco"), "anttaco");
    EXPECT_FALSE(last_reel_target("beans", "mold"));
    EXPECT_FALSE(last_reel_target("anttaco", "guytaco"));

    const std::tuple<ReelWindow, Tease, int> cases[] = {
        {{"mold", "mold", "mold"}, Tease::none, 1000},        {{"mold", "anttaco", "mold"}, Tease::drop, 250},
        {{"anttaco", "beans", "mold"}, Tease::raise, 250},    {{"anttaco", "beans", "guytaco"}, Tease::drop, 250},
        {{"guytaco", "anttaco", "beans"}, Tease::none, 1000}, {{"beans", "cheese", "onions"}, Tease::respin, 100},
    };
    for (const auto& [window, tease, in_a_thousand] : cases) {
        std::map<Tease, int> seen;
        for (int roll = 0; roll < 1000; ++roll) ++seen[tease_roll(window, "mold", core().rnd)];
        // The rolls are random, so the count may stray by 50. For a chance of 250 in 1000 the
        // usual spread is about 14, which makes a false failure rare.
        EXPECT_NEAR(seen[tease], in_a_thousand, 50) << window.above << " " << window.on_line;
        // With the plain outcomes gone, at most one kind may be left: a window never mixes two
        // teases.
        seen.erase(Tease::none);
        EXPECT_LE(seen.size(), 1u);
    }
}

TEST_F(StoreRules, EveryReelCarriesEachJackpotOnce) {
    const Symbols jackpots = draw_jackpots(core().rnd);
    // The reel is drawn from the same jackpots it is checked against. Ten of its 40 symbols are
    // jackpots, which leaves 30 ordinary ones.
    const Symbols reel = draw_reel(core().rnd, jackpots);
    EXPECT_EQ(reel.size(), 40u);
    EXPECT_EQ(std::ranges::count_if(reel, is_jackpot), 10);
    for (const std::string& jackpot : jackpots) EXPECT_EQ(std::ranges::count(reel, jackpot), 1);
}

TEST_F(StoreRules, EveryFlagIsWonOnceWithMexicosFirst) {
    FlagRewards flags(core().player_data);
    Ids won;
    while (const auto flag = flags.draw(core().rnd)) {
        ASSERT_FALSE(core().player_data.owns(*flag));
        // Makes the player own the flag before the next draw, so the assertion above catches a
        // repeat and ends a loop that might otherwise go on forever.
        progress().rewards.do_decal_unlock(*flag, DecalShow::silent);
        won.push_back(*flag);
    }
    EXPECT_EQ(won.size(), 41u);
    EXPECT_EQ(won.front(), "flag-mexico");
}

}  // namespace
}  // namespace pellvane::test
