/*
 * Puts a driver and a flashing light on an enemy vehicle and keeps the three in step. Health lives
 * both in the entity and in the vehicle's vitals, steering also tells the driver his lane, and
 * death takes driver and vehicle away together.
 */
#include "road/bosses/cop_car.hpp"

#include "core/constants.hpp"
#include "road/bosses/definitions.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

constexpr Point kLightPlace{157, -120};
constexpr Ms kBlinkPeriod = 750ms;

void add_cop_icon(StageServices& services, Group& icon) {
    add_vehicle_icon(services, icon, kCopCar, TruckKind::cop_car);
}

}  // namespace

Ref<DisplayObject> CopCar::customize_entity_group() {
    add_vehicle(kCopCar, TruckKind::cop_car);
    // The driver is a child of the chassis, so he moves with the car.
    laj = vehicle->look.chassis_group->add<CopDriver>(stage());
    return vehicle;
}

void CopCar::custom_init() {
    EnemyVehicle::custom_init();
    const Ref<Picture> light_flash =
        vehicle->look.chassis_group->add_picture(road_gfx + "truck-chassis/cop_light_flash.png", {.at = kLightPlace});
    // The phase runs from -1 to 1 and its absolute value is the alpha: 1, then 0 halfway, then 1
    // again. Each round ends as bright as the next begins, so the repeat shows no jump.
    const auto blink = [&light = *light_flash](double phase) { light.alpha = std::abs(phase); };
    light_flash->tween_value({.from = -1, .to = 1, .time = kBlinkPeriod, .iterations = kForever, .on_update = blink});
}

void CopCar::restart_with(int full_health) {
    vehicle->vitals.restart_with(full_health);
    health = max_health = full_health;
}

void CopCar::steer_to(int to_lane, Callback on_done) {
    EnemyVehicle::steer_to(to_lane, std::move(on_done));
    // The driver gets the car's own lane after the base class has handled the steering, so his
    // shots count where the car counts.
    laj->set_active_lane(lane);
}

bool CopCar::take_damage(DamageAmount amount, const HitOptions& options) {
    // The check for spent health keeps on_death() from running twice when several hits arrive
    // together.
    if (removed() || out_of_health() || invulnerable) return false;
    relay_damage(amount);
    if (out_of_health()) on_death(options);
    return false;
}

void CopCar::on_death(const HitOptions&) {
    dead = true;
    cancel_timers();
    laj->remove();
    vehicle->initiate_death();
    // The stage removes it at its next update, which a pause can put off.
    vehicle->isVisible = false;
    spawn_bit_explosion(*this, middle());
    if (death_notify) death_notify();
}

Ref<CopCar> add_cop_car(Stage& stage, Group& parent) {
    // The cop car's definition must already be registered, since the result of the lookup is
    // dereferenced at once.
    const EntitySetup setup{
        .services = stage.services, .definition = *stage.services.definitions.find(kCopCarId), .stage = &stage};
    return entity_cast<CopCar>(Entity::build(parent, setup));
}

EntityDefinition bosses::cop_car() {
    std::vector<DeathBit> drops = scrap_drops(numbered_pictures(roadside_file("scrappile/scrappile_piece"), 2, 4));
    drops.insert(drops.begin(), meat_drop("fatflank"));
    return {.id = kCopCarId,
            .name = "Cop Car",
            .name_id = "#cop-car",
            .make = make_entity<CopCar>,
            .custom_icon = add_cop_icon,
            .impassable = true,
            .ignore_hammer = true,
            .death_bits = std::move(drops),
            .drop_rate = {6, 8},
            .unique_gibs = numbered_pictures(mutant_file("mutated_human/mutated_human_piece_"), 1, 5),
            .unique_gib_count = CountRange{3, 5}};
}

}  // namespace pellvane
