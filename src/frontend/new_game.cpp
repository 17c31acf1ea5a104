/*
 * Clears the previous game, fills the inventory for a new one and starts its clock. The inventory
 * is written only after the truck, statistics and supplies are in it, and OnNewGame goes out last,
 * so its listeners find a complete game. The same clock helper serves a continued game, which
 * starts from the saved time instead of zero.
 */
#include "frontend/new_game.hpp"

#include "core/core.hpp"
#include "progress/progress.hpp"
#include "road/truck/truck_data.hpp"
#include "world/world.hpp"

namespace pellvane {

namespace {

constexpr int kFirstRockets = 10;

void give_truck(Core& core, const StartTruck& start) {
    const auto truck = core.inv.ensure<CurrentTruck>();
    truck->type = start.id;
    truck->parts = start.parts;
    if (start.id != initial_truck) {
        core.log.info("Setting the newgame weapon to M16");
        truck->weapon = kUnlockedTruckWeapon;
    }
    for (const std::string& part : start.parts) {
        // A part that is no UpgradeTip gives an empty optional: it gets no tutorial entry, and the
        // comparison with rocketlauncher below is then simply false.
        const auto tip = parse_enum<UpgradeTip>(part);
        if (tip) truck->upgrade_tutorial.emplace(*tip, false);
        if (tip == UpgradeTip::rocketlauncher) core.inv.addItem("rockets", kFirstRockets);
    }
}

void give_supplies(Inventory& inv, const TruckData& truck) {
    inv.addItem("gas", truck.gas);
    inv.addItem("health", truck.health);
    inv.addItem("cash", initial_cash);
    inv.addItem("scrap", initial_scrap);
}

void start_clock(Stopwatch& clock, Ms from) {
    clock.set(from);
    clock.start();
}

}  // namespace

void new_game_setup(World& world, const StartTruck& truck) {
    Core& core = world.core;
    world.set_city(starting_city);
    world.gameover();
    world.gamestate = GameState::newgame;

    // The first ingredients depend on whether there are tutorials.
    core.inv.ensure<Ftue>()->enabled = core.settings.ftue_on;
    world.give_first_recipes();
    world.give_first_ingredients();
    world.progress.high_score.validate_highscore();
    world.progress.quests.init();
    give_truck(core, truck);
    // The clock keeps its time in the statistics, which must be there from the start for a game continued before
    // anything else has made them.
    core.inv.ensure<Statistics>();
    start_clock(world.progress.game_timer, 0ms);
    // The truck data is dereferenced at once, so `truck.id` must be one that get_truck_data knows.
    give_supplies(core.inv, *get_truck_data(truck.id));

    core.inv.write();
    core.messages.send_message<msg::OnNewGame>();
}

const char* first_scene_of_game(const Settings& settings) {
    // The story goes before the tutorials: with both on, the game opens on the story, and
    // `ftue_on` decides only when the story is off.
    if (settings.story_on) return scene_id::intro_story;
    return settings.ftue_on ? scene_id::town : scene_id::worldmap;
}

void resume_game_clock(Progress& progress) {
    const auto statistics = progress.core.inv.getItem<Statistics>();
    // Without statistics the clock is neither set nor started; the warning is all that happens.
    if (!statistics) return progress.core.log.warning("There is no gametime available for this playthrough!");
    start_clock(progress.game_timer, Ms{statistics->game_time});
}

}  // namespace pellvane
