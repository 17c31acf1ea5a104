#pragma once

#include "drive/pilot.hpp"
#include "frontend/new_game.hpp"
#include "support/booted_game.hpp"
#include "town/visit.hpp"

namespace pellvane::test {

/// A new game, with the truck at a town that has a shop and three people and holds no new recipes. A test fails if the
/// game logs an error.
class InTown : public BootedGame {
protected:
    using Keys = std::vector<std::string>;
    using Phase = town::Phase;

    InTown() { new_game(); }
    ~InTown() override { EXPECT_EQ(sandbox.logged("ERROR"), 0) << testing::PrintToString(sandbox.lines); }

    void new_game(bool tutorials = false) {
        core().settings.ftue_on = tutorials;
        new_game_setup(world());
        world().init();
        world().newgame();
        world().gamestate = GameState::playing;
        world().set_city(2);
        world().visited_zones = {world().zone()};
        build(town::StoreKind::shop);
        record() = {.action_complete = true, .current_customers = {"josh", "zoey", "firey"}};
    }

    void build(town::StoreKind kind) {
        CityRecord& city = world().get_current_city_data();
        city.shop = kind == town::StoreKind::shop;
        city.garage = kind == town::StoreKind::garage;
        city.shopname = city.garagename = 1;
    }

    void show(TownParams params) {
        engine().scenes.go_to(scene_id::town, std::move(params));
        engine().settle();
    }
    void come_out() { show({.fromStore = true}); }
    void arrive(TownParams params = {}) {
        show(std::move(params));
        wait_until([&] { return visit().phase() != Phase::entering; });
    }

    town::Visit& visit() { return *game->town.current; }
    Inventory& inv() { return core().inv; }
    TownRecord& record() { return inv().ensure<TownActionData>()->towns[world().get_city_id()]; }
    double count(std::string_view item) { return inv().getItemCount(item); }
    Pilot pilot() { return Pilot(engine()); }
    bool shows(const std::string& text) { return pilot().find_text(text).has_value(); }
    bool has(const std::string& name) { return pilot().find_name(name).has_value(); }
    const std::string& scene() { return engine().scenes.current_name(); }

    void wait(Ms time) { engine().advance(time); }
    /// Gives how long it took.
    Ms wait_until(const std::function<bool()>& done) {
        const Ms start = engine().now();
        pilot().wait_until(done, "the test's condition", 120s);
        return engine().now() - start;
    }
    void wait_for_scene(const std::string& name) {
        wait_until([&] { return scene() == name; });
    }

    /// Clicks, and lets a bubble, an alert or a fade come to rest.
    void tap(const std::string& name) {
        pilot().click_name(name);
        wait(700ms);
    }
    /// Above the heads of anyone standing in front of it.
    void tap_truck() {
        const Bounds box = visit().truck.vehicle->look.touchbox->content_bounds();
        pilot().click({box.centre().x, box.yMin + 2});
    }
    /// Townsfolk who have stopped wandering take no clicks.
    void clear_the_street() { visit().townsfolk.look_at_truck(); }
};

}  // namespace pellvane::test
