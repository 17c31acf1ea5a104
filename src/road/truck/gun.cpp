/*
 * Aims the mounted gun and runs its cycle of shot and reload. begin_shot sets firing_ and calls
 * fire_gun, whose timer leads to reloaded; there firing_ is cleared and an automatic gun shoots
 * again at the last target. Releasing the trigger only sets a flag that reloaded reads, so a burst
 * ends between shots.
 */
#include "road/truck/gun.hpp"

#include <cmath>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

namespace {

constexpr Point kDefaultMuzzle{23, -1};
constexpr double kDegreesPerRadian = 180 / 3.1415;
constexpr Ms kTurnTime = 25ms;
constexpr double kRecoil = 5;
constexpr Ms kRecoilTime = 50ms;

}  // namespace

void TruckGun::init_weapon(std::string_view id) {
    mount_.discard();
    weapon_ = truck_.core.weapons.get_weapon_data(id);
    if (!weapon_) return;

    truck_.projectile_type = weapon_->type;
    truck_.automatic = weapon_->automatic;
    damage_range_ = truck_.core.weapons.get_weapon_damage(id);
    gun_angle_ = 0;
    // A reload that is under way must not set the new gun firing with nobody on the trigger.
    stop_firing = firing_;
    add_pictures();
}

void TruckGun::add_pictures() {
    mount_ = truck_.look.chassis_group->add_group({.at = truck_.look.to_pixels(truck_.data.weapon_mount)});
    mount_->to_back();
    mount_->isVisible = !truck_.destroyed;
    const Place pivot{.anchorX = weapon_->anchorX, .anchorY = weapon_->anchorY};
    gun_silent_ = mount_->add_picture(truck_.in_town ? weapon_->town : weapon_->passive, pivot);
    gun_firing_ = mount_->add_picture(truck_.in_town ? weapon_->town_active : weapon_->active, pivot);
    gun_firing_->isVisible = false;
}

double TruckGun::adjust_gun_angle(Point target) {
    if (!weapon_) return 0;
    const Point aim = target - (truck_.position() + mount_->position());
    // Y grows downwards: a target 100 px ahead and 100 px higher has aim.y = -100 and gives about
    // -45 degrees.
    gun_angle_ = std::atan2(aim.y, aim.x);
    // reloaded shoots at this point, so aiming again during a burst steers the shots that follow.
    current_target_ = target;

    const double degrees = gun_angle_ * kDegreesPerRadian;
    for (const auto& picture : {gun_silent_, gun_firing_}) picture->tween({.rotation = degrees, .time = kTurnTime});
    return degrees;
}

bool TruckGun::begin_shot(Point target) {
    if (!weapon_ || truck_.removed()) {
        truck_.core.log.error("There is either no gun or no truck!");
        return false;
    }
    // Comes before the stop flag is cleared, so a refused call during a reload does not undo a
    // release.
    if (firing_) return false;
    Stage* stage = truck_.stage();
    // A stop that was asked of an idle gun is not held against this burst.
    stop_firing = false;
    if (!stage || target.x < truck_.get_front().x) return false;
    firing_ = true;
    fire_gun(*stage, target);
    return truck_.automatic;
}

void TruckGun::end_shot() {
    if (firing_) stop_firing = true;
}

void TruckGun::fire_gun(Stage& stage, Point target) {
    stage.report_step_action("do_fire_gun");
    // The aim has to be set first, because it also updates gun_angle_, which the recoil below
    // reads.
    const Point muzzle = muzzle_at(adjust_gun_angle(target));
    truck_.services.kit.sound.play_weapon(weapon_->sound);
    // Only x recoils: a level shot pushes the pictures back 5 px, one at 60 degrees 2.5 px.
    set_pose(true, -std::cos(gun_angle_) * kRecoil);
    mount_->after(weapon_->rate / 2, [this] { set_pose(false, 0); });
    // The reload is timed on the truck, not on the mount, which a change of guns discards. If it
    // were lost, firing_ would stay set and no later gun could shoot.
    truck_.after(weapon_->rate, [this] { reloaded(); });
    projectile::fire(stage, {.kind = weapon_->type, .from = muzzle, .to = target, .damage = damage_range_});
}

// The shot leaves from where the barrel will be once it has turned.
Point TruckGun::muzzle_at(double degrees) const {
    // The rotation is changed for the calculation only and put back at once, so the turn begun by
    // adjust_gun_angle still starts from the angle on show.
    const double shown = std::exchange(gun_silent_->rotation, degrees);
    const Point muzzle = gun_silent_->local_to_content(weapon_->fire_point.value_or(kDefaultMuzzle));
    gun_silent_->rotation = shown;
    return muzzle;
}

void TruckGun::set_pose(bool flash, double at_x) {
    gun_silent_->isVisible = !flash;
    gun_firing_->isVisible = flash;
    for (const auto& picture : {gun_silent_, gun_firing_}) picture->tween({.x = at_x, .time = kRecoilTime});
}

void TruckGun::reloaded() {
    // Has to be cleared first, or begin_shot would refuse the follow-up shot.
    firing_ = false;
    if (!weapon_ || !truck_.automatic) return;
    const bool released = std::exchange(stop_firing, false);
    // begin_shot checks the target again, so a burst also ends once the truck's front has passed
    // it.
    if (!released && truck_.can_fire_gun && !truck_.destroyed) begin_shot(current_target_);
}

void TruckGun::hide() {
    if (mount_) mount_->isVisible = false;
}

}  // namespace pellvane
