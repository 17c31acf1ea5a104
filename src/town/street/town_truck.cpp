/*
 * Moves the truck through a visit: in by one of three entrances, or straight to its place with
 * park(), then out to the right with drive_off(). The entrances and the departure are chains of
 * tweens and timers that report their end through a callback. While the truck is parked, the
 * hatch, the driver and a bubble of its own are worked from here.
 */
#include "town/street/town_truck.hpp"

#include "core/collision.hpp"
#include "town/layout.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr double kWaitingX = -600;
constexpr double kOvershoot = 70;
constexpr Ms kGlideTime = 3400ms;
constexpr Ms kSkidTime = 1000ms;
constexpr double kSkyY = -50;
constexpr Ms kHangTime = 1000ms;
constexpr Ms kFallTime = 500ms;
constexpr Ms kHatchDelay = 850ms;
constexpr Ms kIgnitionStep = 500ms;
constexpr Ms kPullAwayTime = 1000ms;
constexpr char kEngineLoop[] = "truckloop";

struct DoorVariant {
    const char* sound;
    Ms opening_time;
};

// From 50 up the first door opens in 300ms, from 15 to 49 the second in 250ms, and below 15 the
// first again but slowly. A roll of 20 gives dooropen2.
DoorVariant door_for_roll(int percent) {
    if (percent >= 50) return {"dooropen1", 300ms};
    if (percent >= 15) return {"dooropen2", 250ms};
    return {"dooropen1", 500ms};
}

}  // namespace

// length_ is measured from the vehicle and parked_x_ is worked out from length_, so the three must
// be initialised in this order. A truck 300 long on a canvas centred at 500 parks at 250.
TownTruck::TownTruck(Visit& visit)
    : vehicle(add_current_truck(visit.services.stage, visit.stage, true)),
      visit_(visit),
      length_(vehicle->content_width()),
      parked_x_(visit.core.env.XC - length_ / 2 - 100),
      bubble_host_(visit.speech->add_group()) {
    vehicle->x = kWaitingX;
    vehicle->init_stats();
    visit.stage.add_truck(*vehicle, kTruckLane);
    vehicle->init_hud(visit.services.truck.hud_controller);
    vehicle->init_physics(visit.stage);
    vehicle->can_fire_gun = false;
    vehicle->look.touchbox->name = "truck";
    vehicle->look.touchbox->isHitTestable = true;
}

bool TownTruck::covers(Point point) const {
    return doesDisplayObjContainPoint(point, *vehicle->look.touchbox);
}

Point TownTruck::front_tread() const {
    return vehicle->wheels.front().content_bounds().centre() + Point{0, 30};
}

// Coming and going.

void TownTruck::park() {
    vehicle->x = parked_x_;
    vehicle->skid.stop();
    vehicle->stop();
}

void TownTruck::start_from_the_left() {
    vehicle->x = -length_;
    vehicle->drive(1);
}

void TownTruck::drive_in(Callback on_parked) {
    start_from_the_left();
    vehicle->wheels.change_wheel_speed({.time = kGlideTime});
    vehicle->tween(
        {.x = parked_x_ + kOvershoot, .time = kGlideTime, .easing = ease::out_expo, .on_complete = [this, on_parked] {
             // The glide ends 70 past the parking place; on_parked is called only after backing up
             // over that stretch.
             back_up(on_parked);
         }});
}

void TownTruck::back_up(Callback on_parked) {
    visit_.kit.sound.play("backup");
    vehicle->drive(-1);
    const auto slow_down = [this] { vehicle->wheels.change_wheel_speed({.time = 400ms, .speed = 0.2}); };
    // The wheels gather speed for 500ms and slow for 400ms, which ends shortly before the 1000ms
    // move does.
    vehicle->wheels.change_wheel_speed({.time = 500ms, .initialSpeed = 0.25, .speed = 0.75, .on_complete = slow_down});
    vehicle->tween({.x = parked_x_, .time = 1000ms, .easing = ease::in_out_quart, .on_complete = std::move(on_parked)});
}

void TownTruck::skid_in(Callback on_parked) {
    start_from_the_left();
    vehicle->wheels.change_wheel_speed({.time = kSkidTime});
    vehicle->skid.start({.image = kSwerveMark});
    vehicle->tween({.x = parked_x_, .time = kSkidTime, .easing = ease::out_sine, .on_complete = std::move(on_parked)});
}

void TownTruck::drop_in(Callback on_landed) {
    // Read before the truck is lifted, as the fall ends at this height.
    const double ground = vehicle->y;
    vehicle->set_position({parked_x_, kSkyY});
    visit_.kit.sound.play("vulture-drop");
    // The shadow is part of the truck, so it rises as fast as the truck falls.
    Picture& shadow = *vehicle->look.shadow;
    // The targets are the shadow's resting values, so they must be read before place() moves it.
    // With the ground at 400 it starts 450 lower within the truck, and sharing the fall's time,
    // delay and easing keeps it on the road.
    shadow.tween(
        {.y = shadow.y, .alpha = shadow.alpha, .time = kFallTime, .delay = kHangTime, .easing = ease::in_quad});
    shadow.place({.y = shadow.y + ground - kSkyY, .alpha = 0});
    vehicle->tween({.y = ground,
                    .time = kFallTime,
                    .delay = kHangTime,
                    .easing = ease::in_quad,
                    .on_complete = std::move(on_landed)});
}

void TownTruck::drive_off(Callback on_gone) {
    Sounds& sound = visit_.kit.sound;
    sound.play_truckstart();
    vehicle->drive(0);
    // Captured by reference, this is the kit's own Sounds and not the local name, so it is still
    // valid when the timer runs.
    vehicle->after(kIgnitionStep, [&sound] { sound.play(kEngineLoop); });
    vehicle->after(2 * kIgnitionStep, [this, on_gone] { pull_away(on_gone); });
}

void TownTruck::pull_away(Callback on_gone) {
    visit_.kit.sound.play("truckrev");
    vehicle->ending = true;
    vehicle->drive(1);
    vehicle->wheels.change_wheel_speed(
        {.time = kPullAwayTime, .initialSpeed = 0.25, .speed = 0.9, .easing = ease::in_quart});
    const auto gone = [this, on_gone] {
        visit_.kit.sound.stop(kEngineLoop);
        on_gone();
    };
    vehicle->tween(
        {.x = visit_.core.env.W + kOutOfSight, .time = kPullAwayTime, .easing = ease::in_quart, .on_complete = gone});
}

// Parked.

void TownTruck::open_hatch() {
    // If the hatch reopens within 700ms of closing, the driver's closing animation is still due
    // and would play over the opening one.
    driver_returns_.cancel();
    vehicle->after(kHatchDelay, [this, door = door_for_roll(visit_.core.rnd(100))] {
        visit_.kit.sound.play(door.sound);
        vehicle->hatch->open_shutter(door.opening_time);
    });
    vehicle->driver.play_driver_open_animation();
}

void TownTruck::close_hatch() {
    visit_.kit.sound.play_doorslam();
    vehicle->hatch->set_open();
    vehicle->hatch->close_shutter(200ms);
    driver_returns_ = vehicle->after(700ms, [this] { vehicle->driver.play_driver_close_animation(); });
}

void TownTruck::dip(double down, Ms time, Ms wait) {
    for (const Ref<Group>& part : {vehicle->look.chassis_group, vehicle->look.fender_group}) {
        // Both targets are taken from y as it is now: resting at 10 and dipping by 6, a part goes
        // to 16 and, after the wait, back to 10. The parts must therefore be at rest when this is
        // called.
        part->tween({.y = part->y + down, .time = time});
        part->tween({.y = part->y, .time = time, .delay = wait});
    }
}

void TownTruck::say_no_customers() {
    visit_.kill_bubbles();
    visit_.kit.ui.dialog(*bubble_host_, {.speechText = visit_.kit.strings.getString("#no-more-customers"),
                                         .position = visit_.core.env.centre() - Point{0, 170},
                                         .width = 800,
                                         .fontSize = 55,
                                         .notail = true,
                                         .dismissible = true});
}

void TownTruck::dismiss_bubble() {
    visit_.kit.ui.dismiss_dialog(*bubble_host_);
}

}  // namespace pellvane::town
