/*
 * Lays the trap on the stage's floor and lets it bite a truck in its own lane. can_attack() both
 * tests and marks a wheel, so calling it has a side effect; attack() then deals the damage.
 */
#include "road/creatures/wheel_trap.hpp"

#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

void WheelTrap::start_move(Callback go) {
    stage().floor->insert(*this);
    go();
}

bool WheelTrap::can_attack() {
    const Truck* victim = truck_of(stage());
    if (!victim || victim->current_lane != lane || victim->destroyed) return false;
    if (victim->wheels.tire_type() == "western") return false;
    const auto bites = [&](const DisplayObject& wheel, bool& bitten) {
        // The order matters: a wheel is marked only once it is caught.
        return catches(*victim, wheel) && !std::exchange(bitten, true);
    };
    // If both wheels are caught at once, the front one bites now and the back one on a later call.
    return bites(victim->wheels.front(), front_bitten_) || bites(victim->wheels.back(), back_bitten_);
}

void WheelTrap::attack() {
    truck().take_damage(deal_damage(), definition.name_id);
}

}  // namespace pellvane
