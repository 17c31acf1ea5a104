/*
 * Checks the rules of a town without opening its scene: who lives there and who is dead, how
 * waypoints are shared out and joined, what fuel costs, who raids and how names fit their signs.
 * Each census() is a new object on the same inventory, so what one call decides must be found in
 * the record by the next.
 */
#include <gtest/gtest.h>

#include "road/stage/zones.hpp"
#include "support/booted_game.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

using Keys = std::vector<std::string>;

class TownRules : public test::BootedGame {
protected:
    TownRecord& record() { return core().inv.ensure<TownActionData>()->towns["#here"]; }
    Census census() { return {core().inv, core().rnd, "#here", Zone::C}; }
};

TEST_F(TownRules, ACityIsPeopledOnceWithDifferentCharacters) {
    const Keys first = census().living();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 4u);
    EXPECT_EQ(census().living(), first);
    EXPECT_FALSE(record().action_complete);
    EXPECT_FALSE(record().dead) << "the map tells a town never left from one without dead";
}

TEST_F(TownRules, ASavedRecordIsMended) {
    struct Case {
        Keys keys;
        std::vector<int> dead;
        Keys living;
        std::vector<int> mended;
        Keys dead_keys;
    };
    // A number in dead belongs to the key at the same position. In the third case 0 and 9 are
    // dropped, which leaves josh and zoey alive, and 8 stays with firey. In the last one nobody is
    // unknown and goes together with its 2, while josh keeps the 5.
    for (const Case& each : std::vector<Case>{
             {{}, {1, 2}, {}, {}},
             {{"josh"}, {3, 4}, {}, {3}, {"josh"}},
             {{"josh", "zoey", "firey"}, {0, 9, 8}, {"josh", "zoey"}, {8}, {"firey"}},
             {{"josh", "zoey", "firey"}, {8, -1}, {"zoey", "firey"}, {8}, {"josh"}},
             {{"nobody", "josh", "ghost", "zoey"}, {2, 5}, {"zoey"}, {5}, {"josh"}},
         }) {
        record() = {.current_customers = each.keys, .dead = each.dead};
        // Asking for the living also mends the record, so it comes before the look at dead.
        EXPECT_EQ(census().living(), each.living);
        EXPECT_EQ(record().dead, each.mended);
        Keys dead_keys;
        for (const Census::Grave& grave : census().graves()) dead_keys.push_back(grave.key);
        EXPECT_EQ(dead_keys, each.dead_keys);
    }
}

TEST_F(TownRules, TheLivingAndTheDeadOfOneCharacterAreToldApart) {
    record() = {.current_customers = {"josh", "zoey", "josh"}, .dead = {{4}}};
    // The first josh is the dead one, so the living one at the end is removed. A second call finds
    // no living josh and leaves the grave alone.
    census().remove_living("josh");
    EXPECT_EQ(record().current_customers, (Keys{"josh", "zoey"}));
    census().remove_living("josh");
    EXPECT_EQ(census().graves().at(0).key, "josh");
    census().remove_grave(0);
    EXPECT_EQ(census().living(), Keys{"zoey"});
}

TEST_F(TownRules, WaypointsAreSharedOutAndLeadRoundTheTruck) {
    Waypoints waypoints(core().env, core().rnd);
    const Path places = waypoints.claim_places(8, {4});
    EXPECT_EQ(std::set(places.begin(), places.end()).size(), 8u);
    // Waypoint 4 was held back from the eight places and is the only one still open; after it
    // there is none.
    EXPECT_EQ(waypoints.claimNextOpenWaypoint(), waypoints.getWaypoint(4));
    EXPECT_EQ(waypoints.claimNextOpenWaypoint(), nullptr);
    // Asking for more places than there are waypoints still gives the full number.
    EXPECT_EQ(waypoints.claim_places(12, {1, 2}).size(), 12u);

    const auto at = [&](int number) { return waypoints.getWaypoint(number); };
    // A route leaves out its start and ends at its goal, with 6 put between where the truck is in
    // the way.
    EXPECT_EQ(waypoints.route(*at(2), *at(9)), (Path{at(6), at(9)}));
    EXPECT_EQ(waypoints.route(*at(8), *at(5)), (Path{at(6), at(5)}));
    EXPECT_EQ(waypoints.route(*at(2), *at(5)), Path{at(5)});
}

TEST_F(TownRules, ALargeTankCostsAThirdMore) {
    EXPECT_EQ(pump_price(Zone::H, 3), 100);
    // 100 and a third make 133.33, and the fraction is dropped.
    EXPECT_EQ(pump_price(Zone::H, 4), 133);
    EXPECT_EQ(pump_price(Zone::C, 6), 66);
}

TEST_F(TownRules, OnlyWalkersRaid) {
    EntityRegistry kinds;
    kinds.add({.id = "walker", .speed = 0.1});
    kinds.add({.id = "pillar"});
    // The pillar has no speed and is passed over despite its weight of 50 to 1. Where no walker is
    // left, a fixed raider steps in.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(pick_raider({{{"pillar", 50}, {"walker", 1}}}, kinds, core().rnd), "walker");
    EXPECT_EQ(pick_raider({{{"pillar", 1}}}, kinds, core().rnd), "entity_doommonster");
}

TEST_F(TownRules, LongNamesFitTheirSigns) {
    const auto sign = engine().display.root().add_group();
    write_shop_name(*sign, "The Very Last Grocery Before Canada");
    EXPECT_LE(sign->width(), 280);
    sign->remove_children();
    write_garage_name(*sign, "The Very Last Garage Before Canada");
    EXPECT_LE(sign->width(), 260);
    sign->remove_children();
    write_garage_name(*sign, "Two\nLines");
    EXPECT_EQ(sign->children().size(), 2u);
}

}  // namespace
}  // namespace pellvane::town
