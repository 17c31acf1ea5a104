/*
 * Answers questions about the saved truck and edits its weapon and parts in the inventory record.
 * Most readers go through saved_truck, which warns when there is no record, and then model_of,
 * which falls back on the initial truck. Plating changes preserve the gap between maximum and
 * current health, so the old gap has to be measured before any panel is touched.
 */
#include "road/truck/current_truck.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"

namespace pellvane {

namespace {

constexpr char kNoTruck[] = "Unable to load the truck. It is likely the inventory has not been initialized";
constexpr char kNoTruckData[] = "Unable to load the truck. It is likely the inventory has not been initialized.";
constexpr char kNoType[] = "Unable to get truck type. It is likely the inventory has not been initialized";
constexpr char kNothingToPlate[] = "There is no saved truck data to which to add the plating!";

std::shared_ptr<CurrentTruck> saved_truck(Core& core, std::string_view warning) {
    auto truck = core.inv.getItem<CurrentTruck>();
    if (!truck) core.log.warning(warning);
    return truck;
}

// Falls back both for a null record and for a type without data. The last line dereferences
// unchecked, so initial_truck must name a truck that has data.
const TruckData& model_of(Core& core, const CurrentTruck* truck) {
    if (truck) {
        if (const TruckData* data = get_truck_data(truck->type)) return *data;
        core.log.error_once("Unknown truck type: " + truck->type);
    }
    return *get_truck_data(initial_truck);
}

bool is_panel(std::string_view id) {
    const ItemDefinition* item = catalogue().find(id);
    return item && item->health_item;
}

bool check_panel(Core& core, std::string_view id) {
    if (!is_panel(id)) core.log.error(fmt::format("Item ( {} ) is not a valid truck panel!", id));
    return is_panel(id);
}

}  // namespace

const TruckData& get_current_truck_data(Core& core) {
    return model_of(core, saved_truck(core, kNoTruckData).get());
}

const std::string& get_current_truck_type(Core& core) {
    return model_of(core, saved_truck(core, kNoType).get()).truck_id;
}

std::string get_current_truck_weapon(Core& core) {
    const auto truck = saved_truck(core, kNoType);
    // A record whose weapon was never set gives the model's own weapon, just as a null record
    // does.
    return truck && truck->weapon ? *truck->weapon : model_of(core, truck.get()).weapon;
}

void set_current_truck_weapon(Core& core, std::string_view id) {
    const auto truck = saved_truck(core,
                                   "Unable to set the truck weapon. There is no truck data to save it too. It is "
                                   "likely the game has not been initialized.");
    if (!truck) return;
    if (!core.weapons.get_weapon_data(id)) return core.log.error(fmt::format("Invalid weapon id: {}", id));
    truck->weapon = id;
}

std::vector<std::string> get_current_truck_parts(Core& core) {
    const auto truck = saved_truck(core, kNoTruck);
    return truck ? truck->parts : std::vector<std::string>();
}

int get_current_max_health(Core& core) {
    int health = get_current_truck_data(core).health;
    for (const std::string& part : get_current_truck_parts(core)) {
        // is_panel has already found the part in the catalogue, so at() is called only for ids
        // that exist. A part listed twice counts twice.
        if (is_panel(part)) health += catalogue().at(part).stats.health;
    }
    return health;
}

void set_truck_plating(Core& core, std::string_view panel) {
    if (!check_panel(core, panel)) return;
    // With 100 health of its own, a panel of 50 and 120 left, the truck misses 30. Removing the
    // panel cuts the count to 100, and a new panel of 80 then sets it to 180 - 30 = 150.
    const int missing = get_current_max_health(core) - core.inv.getWholeCount("health");
    remove_truck_plating(core);
    const auto truck = core.inv.getItem<CurrentTruck>();
    if (!truck) return core.log.error(kNothingToPlate);

    truck->parts.emplace_back(panel);
    // A weaker panel can make the gap larger than the new maximum: 120 - 130 would be -10, and
    // becomes 1.
    core.inv.setItemCount("health", std::max(1, get_current_max_health(core) - missing));
}

void remove_truck_plating(Core& core, std::string_view panel) {
    if (!panel.empty() && !check_panel(core, panel)) return;
    const auto truck = core.inv.getItem<CurrentTruck>();
    if (!truck) return core.log.error(kNothingToPlate);

    // An empty name matches every panel but leaves the other parts fitted; a given name takes out
    // all its copies.
    std::erase_if(truck->parts,
                  [&](const std::string& part) { return panel.empty() ? is_panel(part) : part == panel; });
    const int max_health = get_current_max_health(core);
    if (core.inv.getItemCount("health") > max_health) core.inv.setItemCount("health", max_health);
}

}  // namespace pellvane
