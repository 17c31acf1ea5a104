/*
 * Plays visits to the kitchen through simulated mouse and key input and reads the outcome from
 * snapshots, the inventory and the parameters given to the next scene. `enter` starts a visit,
 * `serve` makes and delivers one taco per call, and `close_up` leaves for the town, whose scene
 * here stores its `TownParams` in `town`. Positions to drag between come from a fresh `see()`, so
 * the helpers follow the layout. `orders` must be filled before the customers ask, as the replaced
 * `take_order` hook consumes it from the front.
 */
#pragma once

#include <deque>

#include "core/scene_params.hpp"
#include "drive/pilot.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {

using namespace kitchen;

// Borrows only the recipe from the plain taco. `taco("asadataco", {"onions"}, {"cilantro"})`
// therefore wants two onions, one from the recipe and one extra, and no cilantro.
inline OrderedTaco taco(std::string_view recipe, std::set<std::string> extras = {}, std::set<std::string> holds = {}) {
    return {plain_taco(recipe).recipe, std::move(extras), std::move(holds)};
}

/// A stocked kitchen that is worked with the mouse, and a stand-in for the town that notes what it is told.
class InTheKitchen : public BootedGame {
protected:
    static constexpr int kStock = 9;
    static constexpr Point kBesideTheTortilla{680, 560};
    static constexpr Point kOnTheWall{760, 270};

    class Town : public Scene {
    public:
        Town(Group& view, std::optional<TownParams>& told) : Scene(view), told_(told) {}
        void will_show(const SceneParams& params) override { told_ = params.get<TownParams>(); }

    private:
        std::optional<TownParams>& told_;
    };

    InTheKitchen() { set_up(); }
    void TearDown() override { EXPECT_EQ(engine().log.error_count(), 0) << testing::PrintToString(sandbox.lines); }

    // Can be called again to restock, and must be once `game` is replaced, since the scene factory
    // and the order hook belong to the game object.
    void set_up() {
        engine().scenes.add(scene_id::town, [this](Group& view) { return std::make_unique<Town>(view, town); });
        for (const char* id : {"cheese", "onions", "cilantro", "mold", "asadameat"})
            core().inv.setItemCount(id, kStock);
        core().inv.setItemCount("cash", initial_cash);
        game->kitchen.take_order = [this] {
            if (orders.empty()) return CustomerOrder{{taco("cheesetaco")}};
            // Copied, because `pop_front` destroys the element a reference would point to.
            const CustomerOrder order = orders.front();
            orders.pop_front();
            return order;
        };
    }

    void turn_tips_on(TacoFtue record) {
        core().inv.ensure<Ftue>()->enabled = true;
        core().inv.put(std::make_shared<TacoFtue>(record));
    }

    // Clearing `town` first means that a value found later was delivered by this visit.
    void enter(std::vector<std::string> customers) {
        town.reset();
        engine().scenes.go_to(scene_id::tacobuilder, KitchenParams{Scenery::desert, std::move(customers)});
        engine().settle();
        pilot().wait(700ms);
    }

    Pilot pilot() { return Pilot(engine()); }
    // Throws when there is no kitchen to look at, which fails the test at that spot.
    KitchenSight see() { return game->kitchen.look().value(); }
    bool shows(const std::string& name) { return pilot().find_name(name).has_value(); }
    bool reads(const std::string& text) { return pilot().find_text(text).has_value(); }
    bool shows_picture(const std::string& part) {
        return std::ranges::any_of(pilot().visible(), [&](const Sighting& seen) {
            const auto* picture = dynamic_cast<const Picture*>(seen.object.get());
            return picture && (picture->frame().name == part || picture->path().find(part) != std::string::npos);
        });
    }
    std::string text_of(const char* id) { return game->kit.strings.getString(id); }
    int in_tray(const std::string& id) { return see().trays.at(id).count; }
    int held(const std::string& id) { return core().inv.getWholeCount(id); }

    // Takes a snapshot on each poll, as a stored one would not change.
    void await(bool KitchenSight::*flag, bool wanted = true) {
        pilot().wait_until([&] { return see().*flag == wanted; }, "the kitchen", 60s);
    }
    void await_name(const std::string& name) {
        pilot().wait_until([&] { return shows(name); }, name, 60s);
    }

    void drag(Point from, Point to) { pilot().drag(from, to, 50ms); }
    // Returns before the ingredient has landed, so wait a moment before checking the fillings.
    void add(const std::string& id) { drag(see().trays.at(id).at, see().tortilla.value().at); }
    void fold() { pilot().click(see().tortilla.value().button); }
    void hand_over() { drag(see().tortilla.value().at, see().window); }
    void make(const std::vector<std::string>& fillings) {
        await(&KitchenSight::ready);
        for (const std::string& id : fillings) add(id);
        fold();
    }
    void serve(const std::vector<std::string>& fillings) {
        make(fillings);
        hand_over();
    }

    /// Waits for the results, and clicks through to the town.
    void close_up() {
        await(&KitchenSight::results);
        pilot().wait(1500ms);
        pilot().click(core().env.centre());
        pilot().wait_for_scene(scene_id::town);
    }

    std::deque<CustomerOrder> orders;  ///< After these, everybody wants a cheese taco.
    std::optional<TownParams> town;
};

}  // namespace pellvane::test
