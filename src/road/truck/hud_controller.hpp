#pragma once

#include <optional>

#include "engine/motion/scope.hpp"
#include "road/truck/hud/hud.hpp"

namespace pellvane {

class Truck;

/// Keeps the saved counts and the HUD in step with the player's truck, and burns its gas.
class TruckHudController {
public:
    TruckHudController(Core& core, Hud& of_hud);

    Hud& hud;
    /// The burn has emptied the tank and stopped.
    Signal<> on_fuel_empty;

    /// For `Truck::init_hud`.
    void init(Truck& truck);
    /// For the truck's removal: stops the burn, unless another truck has been bound since.
    void shutdown();

    /// Held between 0 and the bound truck's maximum.
    void set_health(int amount);
    void set_armor(int amount);
    /// The gauge takes `time` to get there.
    void set_fuel(double amount, Ms time = 100ms);
    void add_cash(int amount) { add("cash", HudKey::cash, amount); }
    void add_scrap(int amount) { add("scrap", HudKey::scrap, amount); }
    void add_rocket(int amount) { add("rockets", HudKey::rockets, amount); }
    void add_propane(int amount) { add("propane", HudKey::propane, amount); }

    /// Switches the pulsing glow of an icon; without `on`, to its other state. Only the propane has one.
    void toggle_hud_active(HudKey key, std::optional<bool> on = {});

    /// Burns one step's worth every frame from the next on, after the frame listeners that exist now. So a route that
    /// is measured by an earlier listener ends before a tank of just its length runs dry.
    void begin_consume_fuel();
    void pause_fuel_consumption() { burn_.cancel(); }
    /// Also rounds the gas to a tenth.
    void stop_fuel_consumption();

private:
    void add(std::string_view item, HudKey key, int amount);
    void burn();

    Core& core_;
    Weak<Truck> truck_;
    Handle burn_;
    Scope scope_;
};

}  // namespace pellvane
