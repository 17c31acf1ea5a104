/*
 * Puts the truck in Winnipeg without driving there and checks what the ending shows, stores and
 * leaves running. The fixture's win() starts a new game with 50 health and hands over to arrive(),
 * which sets the score and the city before showing the scene. The first test calls arrive()
 * itself, because it needs its own health values.
 */
#include "worldmap/fixture.hpp"

#include "road/truck/current_truck.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::test {
namespace {

class Victory : public OnTheMap {
protected:
    void win() {
        new_game();
        inv().setItemCount("health", 50);
        arrive();
    }

    void arrive() {
        // An arbitrary score that the statistics test can look for on screen: it must be absent
        // beside the victory text and present one click later.
        inv().ensure<Statistics>()->score = 731;
        world().set_city(winnipeg_city);
        show(scene_id::winnipeg);
    }

    /// The truck that rolls into the square.
    static const Truck* parked(const DisplayObject& object) {
        if (const auto* truck = dynamic_cast<const Truck*>(&object)) return truck;
        const auto* group = dynamic_cast<const Group*>(&object);
        // An object that is neither truck nor group yields an empty list, so the search ends there
        // and backs up to its siblings.
        for (const auto& child : group ? group->children() : std::vector<Ref<DisplayObject>>{}) {
            if (const Truck* truck = parked(*child)) return truck;
        }
        return nullptr;
    }
};

// The game is erased as the square is shown, so the truck must have read its health and marks before.
TEST_F(Victory, TheTruckArrivesAsItLeftTheRoad) {
    struct Case {
        const char* trip;
        int health_lost;
        bool marked;
    };
    for (const Case& trip : {Case{"unhurt", 0, false}, Case{"hurt", 900, true}}) {
        SCOPED_TRACE(trip.trip);
        restart();
        new_game();
        const int health = get_current_max_health(core()) - trip.health_lost;
        inv().setItemCount("health", health);
        arrive();
        const Truck* truck = parked(engine().display.root());
        ASSERT_TRUE(truck);
        EXPECT_EQ(truck->vitals.health(), health);
        EXPECT_EQ(truck->decals.damage_count() > 0, trip.marked);
    }
}

TEST_F(Victory, EndsTheGameAtOnceAndCountsWinnipegAsVisited) {
    win();
    // Starting again and reading the inventory afresh makes the checks below see what was stored,
    // not what the finished game still held in memory.
    restart();
    inv().read();
    EXPECT_FALSE(world().exist_saved());
    EXPECT_TRUE(inv().items().empty());
    // The list counts from zero and cities from one, hence the subtraction.
    EXPECT_TRUE(core().player_data.visited.at(winnipeg_city - 1));
}

TEST_F(Victory, ShowsItsTextThenTheStatisticsAndLeavesNothingRunning) {
    win();
    EXPECT_FALSE(shows("advance"));
    wait(3s);
    EXPECT_FALSE(shows("back") || shows("statistics"));

    pilot().click_name("advance");
    wait(1s);
    EXPECT_TRUE(shows("victory-text") && shows("save-image"));
    EXPECT_FALSE(reads("731"));
    pilot().click_name("advance");
    EXPECT_TRUE(reads("731"));
    EXPECT_FALSE(shows("victory-text") || shows("advance"));

    pilot().click_name("save-image");
    wait(1s);
    pilot().click_name("alert-button-1");
    wait(1s);
    EXPECT_FALSE(shows("save-image"));

    pilot().click_name("back");
    pilot().wait_for_scene(scene_id::title);
    int sounds = 0;
    Scope ear(engine());
    ear.listen(engine().audio.started, [&](const std::string&) { ++sounds; });
    wait(10s);
    EXPECT_EQ(sounds, 0);
    EXPECT_TRUE(inv().items().empty());
}

TEST_F(Victory, ConfettiDoesNotPileUp) {
    win();
    wait(10s);
    const std::size_t early = engine().display.object_count();
    wait(30s);
    // The count after ten seconds is the baseline: if it is 200, then 259 objects half a minute
    // later still pass and 260 fail.
    EXPECT_LT(engine().display.object_count(), early + 60);
}

}  // namespace
}  // namespace pellvane::test
