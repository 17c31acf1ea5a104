/*
 * Keeps gravity, scenery, stage speed, wheels, engine sound and the truck's position in step as
 * the road starts, stops, freezes and thaws. Stopping halts the road at once while the truck rolls
 * on to its resting place; resuming reverses this. Both go through move_truck, which cancels the
 * previous move, so that two of them never compete for the truck. The stage takes its speed from
 * the background.
 */
#include "road/run/driving.hpp"

#include "engine/engine.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

/// The pull to the left is the wind of the drive.
constexpr Point kDrivingGravity{-7, 9};
constexpr Point kStandingGravity{0, 12};

constexpr double kStoppingDistance = 150;
constexpr Ms kSkidTime = 1000ms;

// Multiples of the wheels' normal rate.
constexpr double kLastWheelSpeed = 0.05;
constexpr double kStartingWheelSpeed = 0.5;
constexpr double kCruisingWheelSpeed = 0.8;

}  // namespace

void Driving::set_off() {
    run_.engine.physics.set_gravity(kDrivingGravity);
    run_.truck->begin();
    run_.kit.sound.play(kEngineLoop);
}

void Driving::stop_driving(DriveOptions options) {
    run_.engine.physics.set_gravity(kStandingGravity);
    halt_road();
    Truck& truck = *run_.truck;
    // By now gravity and road have changed for a wreck too, but its on_complete is not called.
    if (truck.destroyed) return;

    truck.no_lane_changes = true;
    // The wheels slow down in half the time of the move: 1000 of the default 2000 ms. They then
    // creep along until stand stops the truck.
    truck.wheels.change_wheel_speed({.time = options.time / 2, .speed = kLastWheelSpeed, .easing = options.easing});
    const auto stand = [this, done = std::move(options.on_complete)] {
        run_.truck->stop();
        run_.kit.sound.stop(kEngineLoop);
        if (done) done();
    };
    // By default the truck comes to rest at 5 + 150 = 155.
    move_truck({.x = kDrivingX + options.x.value_or(kStoppingDistance),
                .time = options.time,
                .easing = options.easing,
                .on_complete = stand});
}

void Driving::resume_driving(DriveOptions options) {
    Truck& truck = *run_.truck;
    if (truck.destroyed) return;

    run_.kit.sound.play(kEngineLoop);
    run_.engine.physics.set_gravity(kDrivingGravity);
    truck.no_lane_changes = false;
    truck.skid.stop();
    truck.drive(0);
    // The truck stays at drive(0) while the wheels spin up from 0.5 to 0.8, and goes to drive(1)
    // when they get there.
    truck.wheels.change_wheel_speed({.time = options.time,
                                     .initialSpeed = kStartingWheelSpeed,
                                     .speed = kCruisingWheelSpeed,
                                     .on_complete = [&truck] { truck.drive(1); }});
    roll_road();
    move_truck({.x = kDrivingX + options.x.value_or(0),
                .time = options.time,
                .easing = options.easing,
                .on_complete = std::move(options.on_complete)});
}

void Driving::on_enter_boss() {
    run_.kit.sound.play("change-lanes");
    run_.truck->skid.start({.image = kSwerveMark});
    // The skid ends when the truck's move does, after 1000 ms; the wheels have slowed down after
    // 500.
    stop_driving({.time = kSkidTime, .on_complete = [this] { run_.truck->skid.stop(); }});
}

double Driving::distance_in(Ms time) const {
    // For example, 2000 ms at speed 3 and a rate of 0.5 come to 2 * 3 * 0.5 = 3.
    return to_seconds(time) * run_.truck->current_speed * run_.truck->stats.fuel_consumption_rate;
}

void Driving::roll_road(bool turbo) {
    Background& background = *run_.background;
    turbo ? background.turbo() : background.begin();
    // The background has to be started first, since its current speed is what the stage is given.
    run_.stage->set_speed(background.current_road_speed());
}

void Driving::halt_road() {
    run_.background->stop();
    run_.stage->set_speed(0);
}

void Driving::freeze_road() {
    // A road that halt_road() stopped has speed 0, so its scenery is not paused here. thaw_road()
    // makes the same test, so thawing does not set a halted road going.
    if (run_.stage->current_speed() > 0) run_.background->pause();
    run_.background->pause_background_monsters();
    run_.stage->pause();
    run_.truck->pause();
}

void Driving::thaw_road() {
    run_.truck->resume();
    run_.stage->resume();
    if (run_.stage->current_speed() > 0) run_.background->resume();
    run_.background->resume_background_monsters();
}

void Driving::move_truck(Tween move) {
    cancel_truck_move();
    // A knockback also moves the truck, so it has to end before the new move begins.
    run_.truck->cancel_knockback();
    truck_move_ = run_.truck->tween(std::move(move));
}

}  // namespace pellvane
