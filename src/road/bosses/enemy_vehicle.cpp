/*
 * Drives an entity whose body is a truck: it puts the truck in a lane, moves it along the road,
 * swerves it and passes damage through it. The lane is held twice, in the entity and in the truck,
 * and the code here keeps the two in step. The entity's health is read back from the truck after
 * each relayed hit.
 */
#include "road/bosses/enemy_vehicle.hpp"

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "road/stage/health_bar.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr double kStationMargin = 20;
constexpr double kHealthBarGap = 12;
constexpr Point kDamageNumberOffset{128, -128};
constexpr Ms kBlockedWait = 500ms;

}  // namespace

Ref<Truck> EnemyVehicle::add_vehicle(std::string_view truck_id, TruckKind kind) {
    vehicle = add<Truck>(services, *get_truck_data(truck_id), TruckOptions{.kind = kind});
    vehicle->init_stats();
    return vehicle;
}

void EnemyVehicle::custom_init() {
    health = max_health = vehicle->vitals.health();
    ignore_truck = ignore_scoop = custom_behavior = true;
    const Point above{vehicle->chassis_width() / 2, -vehicle->height() - kHealthBarGap};
    health_bar = vehicle->add<HealthBar>(HealthBar::Kind::boss, above);
}

void EnemyVehicle::line_up(int in_lane) {
    stage().entities.change_entity_lane(*this, in_lane);
    // steer_to compares this with the entity's own lane, so both have to start out equal.
    vehicle->current_lane = in_lane;
    vehicle->set_position({kBehindScreenX, stage().lane(in_lane).y});
    vehicle->drive(1);
}

double EnemyVehicle::station_x() const {
    return services.core.env.W - vehicle->chassis_width() - kStationMargin;
}

void EnemyVehicle::drive_to(Tween move) {
    // Only one drive may run at a time, or two tweens would pull at the same x.
    cancel_drive();
    drive_ = vehicle->tween(std::move(move));
}

void EnemyVehicle::steer_to(int to_lane, Callback on_done) {
    if (to_lane == lane) return;
    const int direction = sign(to_lane - lane);
    while (vehicle->current_lane != to_lane && vehicle->shift_lane(direction, on_done)) {
    }
    // Whoever waits for a swerve that was blocked outright must not wait for ever.
    if (vehicle->current_lane == lane && on_done) after(kBlockedWait, std::move(on_done));
    // A swerve can stop short when a shift is refused, so the lane is the one the truck reached,
    // which need not be to_lane.
    lane = vehicle->current_lane;
}

void EnemyVehicle::relay_damage(DamageAmount amount) {
    vehicle->take_damage(amount, TruckHit{.no_shake = true, .dont_display = true, .ignore_debug = true});
    // The number shown is the health really lost, not the amount asked for: from 900 down to 850
    // shows 50.
    const int before = std::exchange(health, vehicle->vitals.health());
    accumulate_damage(vehicle->position() + kDamageNumberOffset, before - health);
    display_health();
}

Point EnemyVehicle::middle() const {
    return {vehicle->x + vehicle->chassis_width() / 2, stage().lane(lane).y};
}

void add_vehicle_icon(StageServices& services, Group& icon, std::string_view truck_id, TruckKind kind) {
    const Ref<Truck> truck = icon.add<Truck>(services, *get_truck_data(truck_id), TruckOptions{.kind = kind});
    truck->set_position(-truck->local_bounds().centre());
}

}  // namespace pellvane
