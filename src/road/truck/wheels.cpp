/*
 * Sets out a truck's wheels, fits their tyres, and either lets their animation play by itself or
 * steps it by hand while the speed changes. change_wheel_speed pauses the wheels and starts a
 * frame ticker, whose step shows the next frame and works out when the one after is due. One
 * handle holds the running change, so that turn or a new change can end it.
 */
#include "road/truck/wheels.hpp"

#include <algorithm>
#include <memory>

#include "road/truck/truck.hpp"
#include "road/truck/truck_animations.hpp"

namespace pellvane {

namespace {

/// Stands in for a speed of 0, at which the next frame would never come.
constexpr double kCrawl = 0.05;

}  // namespace

struct TruckWheels::Stepper {
    WheelSpeedChange change;
    Ms clock{0};
    Ms next_step{0};
    Handle ticker;
};

TruckWheels::TruckWheels(Truck& truck) : truck_(truck) {
    const AnimationRecord& record = truck.in_town ? town_wheel_animations() : wheel_animations();
    for (const Point at : truck.data.tire_locations) {
        wheels_.push_back(truck.add_sprite(record, {.at = truck.look.to_pixels(at)}));
    }
    // Descending x puts the foremost wheel first, which front() and back() rely on.
    std::ranges::stable_sort(wheels_, std::greater(), [](const Ref<Sprite>& wheel) { return wheel->x; });
    fit_tires(truck.data.default_tires);
    if (truck.look.fender) truck.look.fender_group->to_front();
}

void TruckWheels::fit_tires(const std::string& type) {
    tire_type_ = type;
    for (const auto& wheel : wheels_) {
        wheel->set_sequence(type + "_forward");
        if (truck_.current_speed > 0) wheel->play();
    }
}

void TruckWheels::turn(int direction) {
    speed_change_.cancel();
    for (const auto& wheel : wheels_) {
        if (direction == 0) {
            wheel->pause();
        } else {
            wheel->play(tire_type_ + (direction > 0 ? "_forward" : "_backward"));
            wheel->timeScale = 1;
        }
    }
}

void TruckWheels::change_wheel_speed(WheelSpeedChange change) {
    change.initialSpeed = change.initialSpeed.value_or(front().timeScale);
    change.speed = std::max(0.0, change.speed);
    turn(0);

    const auto stepper = std::make_shared<Stepper>(Stepper{.change = std::move(change)});
    stepper->ticker = truck_.each_frame([this, stepper] {
        stepper->clock += kStep;
        while (stepper->ticker.active() && stepper->clock >= stepper->next_step) step(*stepper);
    });
    // Stored before the first step, since a time of 0 completes in that step and on_complete may
    // start another change.
    speed_change_ = stepper->ticker;
    step(*stepper);
}

void TruckWheels::step(Stepper& stepper) {
    const WheelSpeedChange& change = stepper.change;
    if (stepper.next_step >= change.time) {
        stepper.ticker.cancel();
        for (const auto& wheel : wheels_) wheel->timeScale = change.speed;
        if (change.on_complete) change.on_complete();
        return;
    }
    // Frames count from 1: of 4, frame 3 leads to 4, and 4 back to 1.
    for (const auto& wheel : wheels_) wheel->show_frame(wheel->frame_number() % wheel->frame_count() + 1);
    const double speed = std::lerp(*change.initialSpeed, change.speed, change.easing(stepper.next_step / change.time));
    // At speed 0.5 the next frame takes twice as long to come as at 1, and at the crawl of 0.05
    // twenty times as long.
    stepper.next_step += kWheelTurnTime / front().frame_count() / (speed > 0 ? speed : kCrawl);
}

}  // namespace pellvane
