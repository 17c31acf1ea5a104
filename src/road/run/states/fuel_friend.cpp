/*
 * Runs one tanker that is built with its owner and used again for each rescue. send() drives it in
 * from its parking place on the left, deliver_fuel() makes it throw cans, and drive_away() sends
 * it off and parks it again. active_ holds from send() to drive_away(), and both drives go through
 * move(), so that a new one replaces the one under way.
 */
#include "road/run/states/fuel_friend.hpp"

#include "core/core.hpp"
#include "road/run/run.hpp"
#include "road/stage/projectiles.hpp"

namespace pellvane {
namespace {

constexpr int kLane = 3;
constexpr double kParkedX = -400;
constexpr double kEdgeGap = 20;
constexpr Ms kArrivalDelay = 1500ms;
constexpr Ms kDriveTime = 3000ms;

constexpr int kTargetLane = 5;
constexpr double kNearTargetX = 100;
constexpr Ms kSecondMissileDelay = 100ms;
constexpr double kMissileScale = 1.25;

constexpr Ms kCanInterval = 400ms;
constexpr Ms kCanFadeTime = 50ms;
constexpr Ms kCanFlightTime = 300ms;
constexpr int kCanPathSegments = 10;
constexpr Point kCanLaunch{-100, -100};
constexpr Point kCanApproach{100, -250};

}  // namespace

FuelFriend::FuelFriend(Run& run) : run_(run) {
    const StageLane& lane = run.stage->lane(kLane);
    truck_ = lane.group->add<Truck>(run.services.stage, *get_truck_data(kFuelTruck),
                                    TruckOptions{.kind = TruckKind::fuel_truck, .parts = {"rocketlauncher"}});
    truck_->place({.x = kParkedX, .y = lane.y, .name = "fuel-truck"});
}

void FuelFriend::send(Callback on_arrival) {
    const double screen_width = run_.core.env.W;
    const auto arrive = [this, on_arrival = std::move(on_arrival)] {
        truck_->stop();
        on_arrival();
    };
    active_ = true;
    truck_->to_back();
    move({.x = screen_width - truck_->width() - kEdgeGap,
          .time = kDriveTime,
          .delay = kArrivalDelay,
          .easing = ease::out_quad,
          .on_complete = arrive});
    // The missiles leave while the tanker is still parked, since its drive begins after 1500 ms.
    // The first aims at x 100 and the second, 100 ms later, at two thirds of the width: 640 on a
    // screen of 960.
    fire_missile(truck_->position() + truck_->look.mount_point(MountPoint::C), kNearTargetX);
    truck_->after(kSecondMissileDelay,
                  [this, screen_width] { fire_missile(truck_->position(), screen_width * 2 / 3); });
}

void FuelFriend::fire_missile(Point from, double target_x) {
    Stage& stage = *run_.stage;
    projectile::create_missile(stage, from, {target_x, stage.lane(kTargetLane).y})->set_scale(kMissileScale);
}

void FuelFriend::deliver_fuel(Callback on_last_can) {
    const int capacity = run_.truck->stats.max_fuel;
    // Tank size and target are read once, at the start. A tank of 8 means 8 cans, thrown 400 ms
    // apart.
    const auto tick = [this, capacity, target = run_.truck->get_target(), done = std::move(on_last_can)](int can) {
        throw_can(target);
        if (can == capacity) done();
    };
    delivery_ = truck_->every(kCanInterval, tick, capacity);
}

void FuelFriend::throw_can(Point target) {
    const Point from = truck_->position() + truck_->look.mount_point(MountPoint::E);
    const auto can = run_.stage->foreground->add_picture("_gfx/hud/fueltruck_can.png", {.at = from, .alpha = 0});
    // The fuel count is read when the can lands, so each can adds to what the earlier ones
    // brought. If the truck has been destroyed meanwhile, the can disappears without effect.
    const auto pour = [&run = run_, can] {
        can->remove();
        if (!run.truck->destroyed) run.hud_controller.set_fuel(run.core.inv.getItemCount("gas") + 1);
    };
    can->tween({.alpha = 1, .time = kCanFadeTime, .easing = ease::in_quad});
    // The can rises backwards from the tanker and comes down on the target from above: for a
    // target at (200, 300) the third point is (300, 50).
    run_.core.transition_curve(
        *can, generate_curve(kCanPathSegments, {from, from + kCanLaunch, target + kCanApproach, target}),
        {.time = kCanFlightTime, .on_complete = pour});
}

void FuelFriend::drive_away(Ms delay) {
    // Clears the mark and tests its old value in one step, so a repeated call cannot restart the
    // departure.
    if (!std::exchange(active_, false)) return;
    delivery_.cancel();
    move({.x = kSpawnX, .time = kDriveTime, .delay = delay, .easing = ease::in_quad, .on_complete = [this] {
              // Back to the left, out of sight, where the next send() expects to start.
              truck_->stop();
              truck_->x = kParkedX;
          }});
}

void FuelFriend::move(Tween tween) {
    // Two tweens at once would both pull at the tanker's x.
    movement_.cancel();
    truck_->drive(1);
    movement_ = truck_->tween(std::move(tween));
}

}  // namespace pellvane
