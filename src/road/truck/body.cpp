/*
 * Builds the truck's shadow, exhaust, chassis and fender, and moves them while it drives. Boxes
 * and mount points come as fractions of the chassis picture and are turned into pixels here. The
 * bounce is a loop of tweens in which each half starts the next until `stop_bounce` cancels it.
 */
#include "road/truck/body.hpp"

#include "engine/engine.hpp"

#include "core/numbers.hpp"
#include "engine/display/shapes.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr double kBounceHeight = 4;
constexpr double kLiftedShadowScale = 0.99;
constexpr Ms kHalfBounce = 150ms;

Ref<Picture> stand_on_origin(Group& parent, const std::string& image) {
    // Anchored at its bottom left corner, so the picture rises from the origin. An empty name
    // gives null, which `to_pixels` can't take for the chassis.
    return image.empty() ? nullptr : parent.add_picture(image, {.anchorX = 0, .anchorY = 1});
}

/// Held by its centre, which it shrinks towards.
Ref<Picture> add_shadow(Group& parent, const std::string& image) {
    const auto shadow = parent.add_picture(image);
    // A shadow of 200 by 40 is centred on (100, -20), which puts its bottom left corner on the
    // origin too.
    shadow->set_position({shadow->width() / 2, -shadow->height() / 2});
    return shadow;
}

}  // namespace

// The boxes are sized from `chassis` and added to `chassis_group`, so the class must declare both
// before them: members are initialised in declaration order.
TruckBody::TruckBody(Truck& truck)
    : data_(truck.data),
      art(truck.in_town ? data_.town : data_.road),
      shadow(add_shadow(truck, art.shadow_img)),
      exhaust_effect(truck.add_group()),
      chassis_group(truck.add_group()),
      chassis(stand_on_origin(*chassis_group, art.body)),
      fender_group(truck.add_group()),
      fender(stand_on_origin(*fender_group, art.fender)),
      hitbox(add_box(data_.hit_box)),
      touchbox(add_box(data_.touch_box)) {
    Effects& effects = truck.services.effects;
    emitters_.push_back(effects.get_particle_only(*exhaust_effect, "truck-exhaust"));
    if (data_.flaming_exhaust) emitters_.push_back(effects.get_particle_only(*exhaust_effect, "truckflames"));
    set_exhaust(false);
    move_exhaust(data_.exhaust_effect);
}

Ref<DisplayObject> TruckBody::add_box(const TruckBox& box) {
    const Point size = to_pixels({box.w, box.h});
    return chassis_group->add_rect({size.x, size.y}, {.at = to_pixels({box.x, box.y}), .alpha = 0});
}

Point TruckBody::to_pixels(Point fraction) const {
    return {fraction.x * chassis->width(), fraction.y * chassis->height()};
}

TruckBox TruckBody::to_whole_pixels(const TruckBox& fractions) const {
    const Point at = to_pixels({fractions.x, fractions.y});
    const Point size = to_pixels({fractions.w, fractions.h});
    return {round_half_up(at.x), round_half_up(at.y), round_half_up(size.x), round_half_up(size.y)};
}

Point TruckBody::mount_point(MountPoint point) const {
    // A mount point the truck lacks falls back to A, so A must be in the data.
    return to_pixels(data_.mount_points.at(data_.mount_points.contains(point) ? point : MountPoint::A));
}

void TruckBody::start_bounce() {
    if (!bounce_.active()) return bounce(true);
    chassis->engine().log.print("Beginning to drive! but the bounce is not nil! No new bounce will be added!");
}

void TruckBody::stop_bounce() {
    bounce_.cancel();
    fender_bounce_.cancel();
}

void TruckBody::bounce(bool up) {
    Tween bob{.y = up ? -kBounceHeight : 0, .time = kHalfBounce, .easing = ease::in_out_sine};
    shadow->tween({.scale = up ? kLiftedShadowScale : 1, .time = kHalfBounce, .easing = ease::in_out_sine});
    fender_bounce_ = fender_group->tween(bob);
    // This is set after the fender has its tween, so only the chassis starts the next half. With
    // it on both, each half would start two more.
    bob.on_complete = [this, up] { bounce(!up); };
    bounce_ = chassis_group->tween(bob);
}

void TruckBody::set_exhaust(bool on) {
    for (const auto& emitter : emitters_) on ? emitter->start() : emitter->stop();
}

void TruckBody::move_exhaust(Point fraction) {
    // The scale here is the size of the whole chassis group, not of the chassis picture as in
    // `to_pixels`.
    exhaust_effect->set_position({fraction.x * chassis_group->width(), fraction.y * chassis_group->height()});
}

}  // namespace pellvane
