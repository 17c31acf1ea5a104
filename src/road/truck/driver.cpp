/*
 * Puts the driver's sprite into a window on the chassis group and plays sequences on it by name.
 * If the truck's data draws no driver, the sprite stays null and a request to animate him only
 * logs a warning. The town and the road have separate animation sets, and the choice is made again
 * at each call.
 */
#include "road/truck/driver.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/truck/truck.hpp"
#include "road/truck/truck_animations.hpp"

namespace pellvane {

namespace {

constexpr int kIdlePercent = 29;

struct Idle {
    std::string sequence;
    std::vector<int> voice_clips;
};

const std::vector<Idle> kIdles{
    {"cthulhu", {3, 4, 6, 7, 8}}, {"eating", {5}},    {"fall_back", {2}}, {"scratch_head", {3}},
    {"scratch_chin", {3}},        {"slam_fist", {1}}, {"point", {3}},     {"stretch", {3}},
};

}  // namespace

TruckDriver::TruckDriver(Truck& truck) : truck_(truck) {
    if (!truck.data.draw_driver) return;
    const TruckBox box = truck.look.to_whole_pixels(truck.data.driver_window);
    const auto window = truck.look.chassis_group->add_container({box.w, box.h}, {.x = box.x, .y = box.y});
    sprite_ = window->add_sprite(animations());
}

const AnimationRecord& TruckDriver::animations() const {
    return truck_.in_town ? town_driver_animations() : road_driver_animations();
}

void TruckDriver::play_driver_animation(std::string_view name) {
    Core& core = truck_.core;
    if (!sprite_) return core.log.warning("No animator attached to truck driver");
    const std::string sequence = name.empty() ? core.rnd.pick(animations().animations).name : std::string(name);
    core.log.info("Playing driver animation: " + sequence);
    sprite_->play(sequence);
}

void TruckDriver::play_driver_close_animation() {
    Random& rnd = truck_.core.rnd;
    // Draws from 1 to 29 go on, so about 29 closings in a hundred bring a gesture.
    if (rnd(1, 100) > kIdlePercent) return;
    // The voice is drawn from the chosen gesture's own clips, so "eating" goes only with clip 5.
    const Idle idle = rnd.pick(kIdles);
    play_driver_animation(idle.sequence);
    const std::string clip = fmt::format("meximad{}", rnd.pick(idle.voice_clips));
    truck_.core.log.info("Clip Sound: " + clip);
    truck_.services.kit.sound.play(clip);
}

}  // namespace pellvane
