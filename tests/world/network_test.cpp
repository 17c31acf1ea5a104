/*
 * Checks the road network, first as the fixed city table and then as worlds generated from it. The
 * fixed table is tested for its links, gas prices, texts and the placing of signs on differently
 * shaped screens. Generated worlds come from a seed, so a failure can be repeated, and go through
 * shared checks of quests, stores and links. The last tests destroy cities by hand to reach cases
 * that a random world may not produce.
 */
#include "support/booted_game.hpp"
#include "world/quest_placement.hpp"
#include "world/road_network.hpp"
#include "world/sign_layout.hpp"

namespace pellvane::test {
namespace {

class Network : public BootedGame {
protected:
    CityTable seeded_world(int seed, StoreNameCounts names = {.shops = 60, .garages = 60}) {
        // Seeding comes first, since create_world draws its numbers from the game's random source.
        // The same seed must give the same world.
        engine().random = RandomSource(static_cast<std::uint64_t>(seed));
        return create_world({}, names, core().rnd, core().log);
    }

    Size sign_size(const CityRecord& city) {
        const Owned<Text> name = engine().display.root().add_text(
            {.text = world().get_specific_city_name(city.index), .font = game_font, .fontSize = 34});
        return {std::max(name->width(), 120.0) + 30, kSignHeight};
    }
};

bool overlap(const Bounds& a, const Bounds& b) {
    // The comparisons are strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20
    // are apart.
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(Network, EveryLinkIsTwoWayAffordableAndSkipsNoZone) {
    const CityTable cities;
    std::set<Scenery> sceneries;
    for (const CityRecord& city : cities) {
        SCOPED_TRACE(city.name);
        sceneries.insert(city.scene);
        EXPECT_EQ(city.zone == Zone::J, city.index == winnipeg_city);
        for (const Link& link : city.connect) {
            const CityRecord& other = cities[link.city];
            EXPECT_TRUE(other.link_to(city.index)) << other.name;
            // A link may lead at most one zone ahead, but back by as many as it likes. As links
            // run both ways, that also limits the way back to one zone.
            EXPECT_LE(index_of(other.zone), index_of(city.zone) + 1) << other.name;
            // A full tank holds 3, so a dearer link could never be driven.
            EXPECT_LE(gas_cost(city, other), 3) << other.name;
        }
    }
    EXPECT_EQ(sceneries.size(), all_of_enum<Scenery>().size());
}

TEST_F(Network, GasIsPricedByDistanceExceptIntoWinnipeg) {
    const CityTable cities(MapFit::for_canvas({1024, 768}));
    // The last two entries are one road in both directions, 1 from 64 to 38 and 2 from 38 to 64,
    // so a price belongs to a direction and not to a pair of cities.
    for (const auto& [from, to, gas] :
         {std::tuple{1, 2, 2}, {2, 3, 1}, {4, 5, 3}, {5, 6, 1}, {9, 10, 2}, {2, 41, 2}, {64, 38, 1}, {38, 64, 2}}) {
        EXPECT_EQ(gas_cost(cities[from], cities[to]), gas) << from << "-" << to;
    }
}

TEST_F(Network, EveryCityHasANameAndAFact) {
    for (int city = 1; city <= kCityCount; ++city)
        EXPECT_TRUE(game->kit.strings.find(worldmap_data(city).name)) << city;
    EXPECT_EQ(game->kit.strings.count("#town_facts"), kCityCount);
}

TEST_F(Network, SignsStayOnScreenUnderTheHudAndApartFromEveryCity) {
    // Where the HUD's scrap and cash counters stand, numbers and all.
    constexpr Bounds kScrapCounter{244, 0, 320, 132};
    constexpr double kCashCounterWidth = 80;
    for (const Size canvas : {Size{1136, 639}, Size{1136, 525}, Size{1136, 710}, Size{1024, 768}}) {
        const MapFit fit = MapFit::for_canvas(canvas);
        const CityTable cities(fit);
        // The tiny addition allows for rounding when a sign ends exactly on the bottom edge.
        const Bounds screen{0, 0, canvas.width, canvas.height + 1e-9};
        // The cash counter is centred at three quarters of the width: on a canvas of 1136 that is
        // 852, so it covers 812 to 892.
        const double cash_x = 0.75 * canvas.width;
        const std::array hud{kScrapCounter, Bounds{cash_x - kCashCounterWidth / 2, 0, cash_x + kCashCounterWidth / 2,
                                                   kScrapCounter.yMax}};
        for (const CityRecord& city : cities) {
            if (city.index == winnipeg_city) continue;
            const Point here = city.xy * map_scale_factor;
            std::vector<Point> centres;
            std::vector<Bounds> signs;
            for (const Link& link : city.connect) {
                const Point node = cities[link.city].xy * map_scale_factor;
                const Size size = sign_size(cities[link.city]);
                centres.push_back(sign_position(node, sign_side(here, node), size));
                signs.push_back(Bounds::around(centres.back(), size));
            }
            const Point offset = map_offset(here, centres, canvas, map_area(canvas, fit));
            // Where the signs reach higher than the screen shows below the counters, the lowest keeps on the screen.
            Bounds reach = signs.empty() ? Bounds{} : signs.front();
            for (const Bounds& sign : signs) reach = reach.united(sign);
            // On a canvas 525 high, 525 - 132 leaves 393 below the counters. Signs that together
            // reach that high or higher are excused from clearing the HUD, but not from staying on
            // screen.
            const bool fits_under_hud = reach.height() < canvas.height - kScrapCounter.yMax;
            for (std::size_t i = 0; i < signs.size(); ++i) {
                SCOPED_TRACE(fmt::format("{} from {}, {} high", city.connect[i].city, city.index, canvas.height));
                // The union equals the screen only if the sign adds nothing to it, that is, if it
                // lies wholly inside.
                EXPECT_TRUE(screen.united(signs[i].moved(offset)) == screen);
                for (const Bounds& counter : hud) {
                    if (fits_under_hud) {
                        EXPECT_FALSE(overlap(signs[i].moved(offset), counter));
                    }
                }
                // Compared without the offset, which moves all signs alike. Taking only earlier
                // signs checks each pair once.
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(signs[i], signs[j])) << city.connect[j].city;
            }
        }
    }
}

TEST_F(Network, TheMapSlidesTheStartTowardsTheMiddleAsFarAsItsEdgeLets) {
    // San Diego lies near the left edge of the map, whose left side a 5:4 screen once cut, compass rose and all.
    for (const Size canvas : {Size{1136, 640}, Size{1136, 525}, Size{1024, 768}, Size{960, 768}}) {
        const MapFit fit = MapFit::for_canvas(canvas);
        const Bounds map = map_area(canvas, fit);
        const Point here = CityTable(fit)[1].xy * map_scale_factor;
        const Point offset = map_offset(here, {}, canvas, map);
        const Bounds shown = map.moved(offset);
        SCOPED_TRACE(fmt::format("{} x {}", canvas.width, canvas.height));
        // Either the map's left edge lies on the screen's left edge, or the city is exactly in the
        // middle. The two checks after it rule out a gap on either side.
        EXPECT_TRUE(std::abs(shown.xMin) < 1e-9 || std::abs(here.x + offset.x - canvas.width / 2) < 1e-9);
        EXPECT_LE(shown.xMin, 0);
        EXPECT_GE(shown.xMax, canvas.width);
    }
}

TEST(MapSlide, BringsABoxIntoViewOnlyAsFarAsKeepsTheRestInSight) {
    const Size canvas{1136, 640};
    const Bounds map{0, 0, 2272, 1280};  // At offset 0 it covers the canvas from the top left.
    const Bounds truck{400, 300, 500, 350};
    struct Case {
        const char* what;
        Bounds wanted;
        std::vector<Bounds> kept;
        Point offset;
        Point slid;
    };
    // The boxes are given as they appear on screen at the current offset, and the margin is 6. The
    // first needs 1136 - 6 - 1164 = -34, the second -300 + (640 - 6 - 680) = -346. In the last, a
    // slide of -34 would push the sign from 10 to -24, so nothing moves at all: there is no
    // partial slide.
    const Case cases[] = {
        {"cut by the right edge", {1104, 443, 1164, 499}, {truck}, {0, 0}, {-34, 0}},
        {"cut by the bottom", {600, 620, 660, 680}, {truck}, {0, -300}, {0, -346}},
        {"already whole", {900, 443, 960, 499}, {truck}, {0, 0}, {0, 0}},
        {"too far for the truck", {1500, 443, 1560, 499}, {truck}, {0, 0}, {0, 0}},
        {"past the map's edge", {1104, 443, 1164, 499}, {truck}, {-1136, 0}, {-1136, 0}},
        {"a sign near the other edge", {1104, 443, 1164, 499}, {truck, {10, 100, 200, 160}}, {0, 0}, {0, 0}},
    };
    for (const Case& one : cases) {
        const Point slid = bring_into_view(one.offset, one.wanted, one.kept, canvas, map, 6);
        EXPECT_EQ(slid, one.slid) << one.what;
    }
}

void expect_sound_quests(const CityTable& cities) {
    // These four cities may be neither start nor goal. As insert reports false for a number
    // already present, the set also ensures that no city takes part in two quests.
    std::set<int> involved{1, 38, 50, 64};
    int quests = 0;
    for (const CityRecord& city : cities) {
        if (!city.quest) continue;
        ++quests;
        const CityRecord& goal = cities[city.quest->destination];
        EXPECT_EQ(city.quest->id, fmt::format("{}-{}", city.index, goal.index));
        EXPECT_TRUE(involved.insert(city.index).second && involved.insert(goal.index).second);
        EXPECT_FALSE(city.destroyed || goal.destroyed);
        // Y grows downwards, so a goal is never further south than its start.
        EXPECT_LE(goal.xy.y, city.xy.y);
        EXPECT_TRUE(city.quest->reward >= 90 && city.quest->reward <= 120);
    }
    EXPECT_EQ(quests, kQuestsPerWorld);
}

void expect_sound_stores_and_links(const CityTable& cities) {
    // The flag tells shops from garages, so a shop and a garage may share a name number, but two
    // shops may not.
    std::set<std::pair<bool, int>> names;
    for (const CityRecord& city : cities) {
        if (city.destroyed) continue;
        // The two flags add up to the number of stores: none at the start and in Winnipeg, exactly
        // one in the other surviving cities.
        EXPECT_EQ(city.shop + city.garage, city.index == starting_city || city.index == winnipeg_city ? 0 : 1);
        if (city.shop || city.garage) {
            EXPECT_TRUE(names.emplace(city.shop, (city.shop ? city.shopname : city.garagename).value()).second);
        }
        for (const Link& link : city.connect) EXPECT_TRUE(!cities[link.city].destroyed && link.gas > 0);
    }
    for (const int city : {2, 3, 36}) EXPECT_TRUE(cities[city].shop);
    for (const int city : {41, 50, 64}) EXPECT_TRUE(cities[city].garage || cities[city].destroyed);
}

TEST_F(Network, AThousandWorldsAllReachWinnipegWithTenQuests) {
    std::set<int> reachable;
    // Stops at the first bad seed, so its trace is not buried under those of later worlds.
    for (int seed = 1; seed <= 1000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const CityTable cities = seeded_world(seed);
        EXPECT_TRUE(traversal_check(cities, starting_city, winnipeg_city));
        EXPECT_TRUE(cities[2].link_to(8) && cities[2].link_to(41)) << "the map's tutorial points at these";
        expect_sound_quests(cities);
        expect_sound_stores_and_links(cities);
        for (const CityRecord& city : cities) {
            // Cities need not be reachable in every world, only in one of the thousand. Those
            // already found are skipped to save the search.
            if (!reachable.contains(city.index) && traversal_check(cities, 1, city.index)) reachable.insert(city.index);
        }
    }
    EXPECT_EQ(reachable.size(), kCityCount) << "the traveller must be able to see them all";
}

TEST_F(Network, PruningFollowsADeadEndButSparesWinnipeg) {
    CityTable cities;
    destroy_city(cities, 64);
    // Losing 64 leaves 63 and then 62 at a dead end, so the pruning has to repeat until it reaches
    // 60, which still has another way out.
    prune_dead_ends(cities);
    EXPECT_TRUE(cities[63].destroyed && cities[62].destroyed);
    EXPECT_FALSE(cities[60].destroyed || cities[winnipeg_city].destroyed);
    EXPECT_TRUE(traversal_check(cities, starting_city, winnipeg_city));
    // With that branch gone, the way to Winnipeg depends on 50.
    destroy_city(cities, 50);
    EXPECT_FALSE(traversal_check(cities, starting_city, winnipeg_city));
}

TEST_F(Network, AWorldWithoutRoomKeepsTheQuestsThatFit) {
    CityTable cities;
    for (int city = 5; city <= kCityCount; ++city) {
        // Cities 1 to 4 and 20 survive. City 1 takes no quests and 20 cannot be reached, so 2, 3
        // and 4 have room for one pair.
        if (city != 20) destroy_city(cities, city);  // New York is left without a link.
    }
    place_quests(cities, core().rnd, core().log);
    EXPECT_EQ(std::ranges::count_if(cities, [](const CityRecord& city) { return city.quest != nullptr; }), 1);
}

TEST_F(Network, StoresShareTheFirstNameWhenNamesRunOut) {
    // value_or(1) lets cities without a shop pass, so only a shop with another name number fails.
    for (const CityRecord& city : seeded_world(1, {.shops = 1, .garages = 1})) EXPECT_EQ(city.shopname.value_or(1), 1);
}

}  // namespace
}  // namespace pellvane::test
