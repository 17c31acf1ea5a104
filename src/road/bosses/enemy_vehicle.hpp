#pragma once

#include "road/stage/entity.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

/// Where a pursuer waits, out of sight behind the player.
inline constexpr double kBehindScreenX = -400;

/// An entity whose whole look is a truck. The entity itself stays at the origin; it is `vehicle` that has a place on
/// the road, and its health is the entity's.
class EnemyVehicle : public Entity {
public:
    using Entity::Entity;

    /// Goes with the entity, though a lane change takes it out of the entity's group.
    Ref<Truck> vehicle;

    /// Sets it rolling out of sight behind the player.
    void line_up(int in_lane);
    /// Where it keeps station ahead of the player.
    double station_x() const;
    /// Moves it along its lane, in place of any such move.
    void drive_to(Tween move);
    void cancel_drive() { drive_.cancel(); }
    /// Swerves across one lane or two. Nothing happens, and nothing is called, when it is there already.
    virtual void steer_to(int to_lane, Callback on_done = {});
    bool in_players_lane() const { return lane == truck().current_lane; }
    bool out_of_health() const { return health <= 0; }

    void move(bool) override {}
    void update() override {}
    void attack() override {}

protected:
    Ref<Truck> add_vehicle(std::string_view truck_id, TruckKind kind);
    void custom_init() override;
    /// Passes a hit on to the truck, and shows what it did.
    void relay_damage(DamageAmount amount);
    /// On the baseline, under the middle of the vehicle.
    Point middle() const;

private:
    void on_removed() override { vehicle->remove(); }

    Handle drive_;
};

/// A still picture of a vehicle, centred on the icon's origin.
void add_vehicle_icon(StageServices& services, Group& icon, std::string_view truck_id, TruckKind kind);

}  // namespace pellvane
