#pragma once

#include <string_view>

#include "core/weapons.hpp"
#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane {

class Stage;
class Truck;

/// The gun on the cab's roof: its pictures, its aim and its reloading.
class TruckGun {
public:
    explicit TruckGun(Truck& truck) : truck_(truck) {}

    /// Ends automatic fire after the shot under way.
    bool stop_firing = false;

    /// Mounts a gun in place of any other. An unknown id leaves the truck unarmed.
    void init_weapon(std::string_view id);

    /// Null when unarmed.
    const WeaponRecord* weapon() const { return weapon_; }
    int weapon_rank() const { return weapon_ ? weapon_->rank : 1; }
    /// From a shot until its reload is over.
    bool firing() const { return firing_; }

    /// Gives the angle in degrees.
    double adjust_gun_angle(Point target);
    /// Gives whether an automatic gun has started. A target behind the truck's front is refused.
    bool begin_shot(Point target);
    void end_shot();

    void hide();

private:
    void add_pictures();
    void fire_gun(Stage& stage, Point target);
    Point muzzle_at(double degrees) const;
    void set_pose(bool flash, double at_x);
    void reloaded();

    Truck& truck_;
    const WeaponRecord* weapon_ = nullptr;
    DamageRange damage_range_;
    Ref<Group> mount_;
    Ref<Picture> gun_silent_;
    Ref<Picture> gun_firing_;
    double gun_angle_ = 0;  ///< Radians.
    Point current_target_;
    bool firing_ = false;
};

}  // namespace pellvane
