/*
 * Applies the development switches from outside the screens they affect. A scope tied to the
 * engine tests three of them every frame, while recipes are granted when a new game is announced.
 * Each helper checks the state it needs and otherwise does nothing.
 */
#include "app/shortcuts.hpp"

#include "app/game.hpp"
#include "frontend/new_game.hpp"
#include "road/run/run.hpp"
#include "road/truck/truck_data.hpp"

namespace pellvane {

Shortcuts::Shortcuts(Game& game) : game_(game), scope_(game.engine) {
    const Switches& switches = game.core.switches;
    scope_.each_frame([this, &switches] {
        if (switches.debug_title_bypass) skip_title();
        if (switches.debug_bypass_action) skip_trip();
        if (switches.debug_full_upgrade_ammo) fill_ammunition();
    });
    game.core.messages.add_message<msg::OnNewGame>(scope_, [this, &switches] {
        if (switches.allow_all_recipes || switches.debug_unlock_recipes) grant_recipes();
    });
}

void Shortcuts::skip_title() {
    // Being tested every frame, this acts only while the title is the current scene.
    if (game_.core.scenes.current_scene_id() != scene_id::title) return;
    new_game_setup(game_.world);
    game_.engine.scenes.go_to(scene_id::worldmap);
}

void Shortcuts::skip_trip() {
    Run* run = game_.run.current;
    // Credits and runs in any other state are left alone, so a run that has already moved to its
    // end is not ended again.
    if (run && !run->do_credits() && run->states.is_in(StateId::normal)) {
        run->states.set_state(StateId::end, {.success = true});
    }
}

void Shortcuts::grant_recipes() {
    Core& core = game_.core;
    for (const std::string& id : catalogue().getAllIDsFromCategories({Category::taco_recipe})) {
        core.inv.setItemCount(id, 1);
        // With allow_all_recipes alone the mark stays as it was; the unlock switch sets it, and
        // neither clears it.
        core.inv.getItem(id)->discovered |= core.switches.debug_unlock_recipes;
    }
}

void Shortcuts::fill_ammunition() {
    Inventory& inv = game_.core.inv;
    const auto truck = inv.getItem<CurrentTruck>();
    // Without a truck, or data for its type, the counts stay untouched.
    const TruckData* data = truck ? get_truck_data(truck->type) : nullptr;
    if (!data) return;
    inv.setItemCount("rockets", data->rocket_ammo);
    inv.setItemCount("propane", data->propane_ammo);
}

}  // namespace pellvane
