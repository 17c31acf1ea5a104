// The player's truck: the one that is saved, and the one on the live stage.

#include "road/truck/truck.hpp"

#include <nlohmann/json.hpp>

#include "core/catalogue.hpp"
#include "drive/commands/commands.hpp"
#include "drive/driver.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/current_truck.hpp"

namespace pellvane {

namespace {

// Null while no stage is current; hurt turns that into an error, and the state report leaves the
// truck out.
Truck* live_truck(Game& game) {
    return game.stage.current ? truck_of(*game.stage.current) : nullptr;
}

// Guns are looked for first, so an id known as both is mounted as the gun. A second gun replaces
// the first, while parts add up in the order given, repeats included. A catalogue item without
// action_params is refused.
void fit(CurrentTruck& truck, const std::string& id, const Weapons& weapons) {
    const ItemDefinition* item = catalogue().find(id);
    if (weapons.get_weapon_data(id)) {
        truck.weapon = id;
    } else if (item && item->action_params) {
        truck.parts.push_back(id);
    } else {
        throw DriveError(id + " is neither a gun nor a part");
    }
}

void choose_truck(Words& words, Core& core) {
    const std::string word = words.word();
    // The prefix is optional: "x" is looked up as "truck-x", and "truck-x" as it stands.
    const TruckData* data = get_truck_data(word.starts_with("truck-") ? word : "truck-" + word);
    if (!data) throw DriveError("there is no such truck");
    // The reference is to the saved truck itself, so fit writes straight into it. Assigning a
    // fresh value drops the former gun and parts; an unknown type has thrown before this.
    CurrentTruck& truck = *core.inv.ensure<CurrentTruck>() = {.type = data->truck_id};
    while (!words.done()) fit(truck, words.word(), core.weapons);
    // Set after the fitting, since the maximum is worked out from core, which by now holds the new
    // truck.
    core.inv.setItemCount("health", get_current_max_health(core));
    core.inv.setItemCount("gas", data->gas);
}

void hurt(Words& words, Game& game) {
    const DamageAmount amount = words.take("max") ? DamageAmount::max() : words.number();
    Truck* truck = live_truck(game);
    if (!truck) throw DriveError("there is no truck on a stage");
    truck->take_damage(amount);
}

Driver::Json describe(const Truck& truck) {
    return {{"type", truck.data.truck_id},
            {"weapon", truck.gun.weapon() ? truck.gun.weapon()->id : ""},
            {"parts", truck.upgrades.fitted()},
            {"lane", truck.current_lane},
            {"x", truck.x},
            {"y", truck.y},
            {"health", truck.vitals.health()},
            {"armor", truck.vitals.armor()},
            {"marks", truck.decals.damage_count()},
            {"firing", truck.gun.firing()},
            {"destroyed", truck.destroyed}};
}

}  // namespace

void add_truck_commands(Driver& driver) {
    driver.add_command("truck TYPE [GUN] [PART...]",
                       [&driver](Words& words) { choose_truck(words, driver.game().core); });
    driver.add_command("hurt AMOUNT|max", [&driver](Words& words) { hurt(words, driver.game()); });
    // With no truck on a stage, the state has no "truck" key at all.
    driver.add_state([&driver](Driver::Json& state) {
        if (const Truck* truck = live_truck(driver.game())) state["truck"] = describe(*truck);
    });
}

}  // namespace pellvane
