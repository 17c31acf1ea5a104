#pragma once

#include "drive/pilot.hpp"
#include "road/truck/current_truck.hpp"
#include "stores/stock/garage_stock.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {

/// A game in the third city with a sound family truck, and an empty scene in place of the town that notes how it was
/// entered. Nothing may log an error.
class InStore : public BootedGame {
protected:
    static constexpr int kCity = 3;

    InStore() {
        settle_in();
        inv().ensure<CurrentTruck>();
        have({{"health", 1000}, {"gas", 3}});
    }

    void TearDown() override { EXPECT_EQ(engine().log.error_count(), 0) << ::testing::PrintToString(sandbox.lines); }

    /// Starts the program again on what was saved, on a screen of that many pixels or the device's own.
    void reload(DeviceProfile device = DeviceProfile::desktop, std::optional<Size> screen = {}) {
        restart(device, screen);
        inv().read();
        settle_in();
    }

    Inventory& inv() { return core().inv; }
    Stores& stores() { return game->stores; }
    store::ShopRecord& shop() { return stores().shop.record(world().location()); }
    store::GarageRecord& garage() { return stores().garage.record(world().location()); }
    store::StoreView view() { return stores().on_show().value(); }
    std::string text(const char* id) { return game->kit.strings.getString(id); }
    int count(const char* id) { return inv().getWholeCount(id); }

    void have(std::initializer_list<std::pair<const char*, double>> counts) {
        for (const auto& [id, amount] : counts) inv().setItemCount(id, amount);
    }

    void stock_shop(const std::vector<std::string>& goods, bool slot_machine = false) {
        shop().inventory = goods;
        shop().shelves = {};
        for (std::size_t i = 0; i < goods.size(); ++i) shop().shelves[i].good = static_cast<int>(i) + 1;
        shop().decor.slotmachine = slot_machine;
    }

    /// From the last shelf backwards, where Rovaz's bubble covers nothing.
    void stock_garage(const std::vector<std::string>& goods, bool slot_machine = false) {
        garage().inventory = goods;
        garage().shelves.assign(store::kGarageShelves, {});
        for (std::size_t i = 0; i < goods.size(); ++i) garage().shelves[2 - i / 2].push_back(static_cast<int>(i) + 1);
        garage().decor.slotmachine = slot_machine;
    }

    void strand() {
        inv().ensure<TownActionData>()->towns[world().get_city_id()] = {};
        have({{"gas", 0}});
    }

    void enter(const std::string& scene) {
        engine().scenes.go_to(
            scene, scene == "shop" ? SceneParams(ShopParams{Scenery::snow}) : SceneParams(GarageParams{Scenery::snow}));
        wait(100ms);
    }

    void wait(Ms time) { engine().advance(time); }
    bool sees(const std::string& name) { return Pilot(engine()).find_name(name).has_value(); }
    bool reads(const std::string& words) { return Pilot(engine()).find_text(words).has_value(); }

    /// Clicks, and lets what that sets flying land.
    void tap(const std::string& name, Ms then = 550ms) {
        Pilot(engine()).click_name(name);
        wait(then);
    }

    void answer(const std::string& which, Ms then = 550ms) {
        wait(550ms);
        tap("answer-" + which, then);
    }

    void escape(Ms then = 550ms) {
        Pilot(engine()).key("escape");
        wait(then);
    }

    /// Gives how long it took to get back to the town.
    Ms wait_for_town() {
        const Ms start = engine().now();
        Pilot(engine()).wait_for_scene("town");
        return engine().now() - start;
    }

    std::vector<TownParams> arrivals;

private:
    struct Town : Scene {
        Town(Group& view, std::vector<TownParams>& log) : Scene(view), arrivals(log) {}
        void will_show(const SceneParams& params) override { arrivals.push_back(params.get<TownParams>()); }
        std::vector<TownParams>& arrivals;
    };

    void settle_in() {
        do {
            world().reset_map();
        } while (world().get_city(kCity).destroyed);
        world().set_city(kCity);
        world().get_current_city_data().quest = nullptr;
        engine().scenes.add("town", [this](Group& view) { return std::make_unique<Town>(view, arrivals); });
    }
};

}  // namespace pellvane::test
