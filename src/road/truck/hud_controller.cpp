/*
 * Writes health, armour, gas and loot counts to the inventory and then tells the HUD which reading
 * to refresh, so the inventory is the one store and the HUD follows it. A per-frame task takes gas
 * at the bound truck's consumption rate; when a step needs more than is left, it stops itself and
 * emits a signal. The truck is held weakly, so one that is gone counts as none bound.
 */
#include "road/truck/hud_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "road/truck/hud/buttons.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

TruckHudController::TruckHudController(Core& core, Hud& of_hud) : hud(of_hud), core_(core), scope_(core.engine) {}

void TruckHudController::init(Truck& truck) {
    truck_ = &truck;
}

void TruckHudController::shutdown() {
    if (!truck_ || truck_->removed()) stop_fuel_consumption();
}

void TruckHudController::set_health(int amount) {
    // With a maximum of 100, 120 is stored as 100 and -5 as 0; with no truck bound there is no
    // upper limit.
    const int health = std::max(0, truck_ ? std::min(amount, truck_->stats.max_health) : amount);
    core_.log.info(fmt::format("Setting the health from controller: {}", health));
    core_.inv.setItemCount("health", health);
    hud.update_specific(HudKey::health);
}

void TruckHudController::set_armor(int amount) {
    core_.inv.setItemCount("armor", amount);
    hud.update_specific(HudKey::armor);
}

void TruckHudController::set_fuel(double amount, Ms time) {
    core_.inv.setItemCount("gas", amount);
    hud.update_specific(HudKey::gas, time);
}

void TruckHudController::add(std::string_view item, HudKey key, int amount) {
    core_.inv.addItem(item, amount);
    hud.update_specific(key);
}

void TruckHudController::toggle_hud_active(HudKey key, std::optional<bool> on) {
    // The cast gives null both for a missing icon and for one of another kind, so either ends in
    // the log line.
    auto* button = dynamic_cast<PropaneButton*>(hud.get_hud_icon(key).get());
    if (!button)
        return core_.log.print(fmt::format("Unable to find hud elemet with glow effect by name {}", name_of(key)));
    button->set_glow(on.value_or(!button->glowing()));
}

void TruckHudController::begin_consume_fuel() {
    if (!burn_.active()) burn_ = scope_.each_frame([this] { burn(); });
}

void TruckHudController::stop_fuel_consumption() {
    // After a game over there is no gas to round, and none must be left behind for the next game.
    if (const auto gas = core_.inv.getItem("gas")) gas->count = round_half_up(gas->count, 1);
    pause_fuel_consumption();
}

void TruckHudController::burn() {
    if (!truck_) return;
    const double left = core_.inv.getItemCount("gas") - to_seconds(kStep) * truck_->stats.fuel_consumption_rate;
    set_fuel(std::max(0.0, left));
    // A tank at exactly 0 burns on; it takes a step that the gas cannot cover to end the burn.
    if (left >= 0) return;
    // Stopping before the signal lets a listener start a new burn that this call does not cancel.
    stop_fuel_consumption();
    on_fuel_empty.emit();
}

}  // namespace pellvane
