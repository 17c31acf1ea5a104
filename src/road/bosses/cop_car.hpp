#pragma once

#include "road/bosses/cop_driver.hpp"
#include "road/bosses/enemy_vehicle.hpp"

namespace pellvane {

inline constexpr char kCopCarId[] = "entity_copcar";

/// The cop car with its flashing light and its driver. The chase, or the town's raid, decides what it does.
class CopCar : public EnemyVehicle {
public:
    using EnemyVehicle::EnemyVehicle;

    Ref<CopDriver> laj;
    bool invulnerable = false;

    /// Makes this its health and its maximum, with both changes of weapon still to come.
    void restart_with(int full_health);
    void steer_to(int to_lane, Callback on_done = {}) override;
    bool take_damage(DamageAmount amount, const HitOptions& options = {}) override;

private:
    Ref<DisplayObject> customize_entity_group() override;
    void custom_init() override;
    void on_death(const HitOptions& options) override;
};

/// A car that is not among the stage's entities, so that nothing can hit it. Place and drive its `vehicle`.
Ref<CopCar> add_cop_car(Stage& stage, Group& parent);

}  // namespace pellvane
