#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/weapons.hpp"
#include "engine/display/group.hpp"
#include "road/stage/damage.hpp"
#include "road/stage/loot.hpp"

namespace pellvane {

class Stage;

/// The player's truck and its HUD, as far as the stage and all that stands on it need them. Points and boxes are canvas
/// coordinates. The stage forgets the truck once `whole()` has been removed.
class StageTruck {
public:
    int current_lane = 0;
    bool destroyed = false;
    bool ending = false;  ///< The hand-over at the end of the trip has begun.
    bool can_fire_gun = false;
    bool automatic = false;
    ProjectileKind projectile_type = ProjectileKind::bullet;

    /// What the stage reads of the truck's record.
    struct Traits {
        double drop_rate = 1;
        std::string debris_sound;
        std::string arrivefast;
    };
    virtual Traits stage_traits() const = 0;

    virtual Group& whole() = 0;
    /// Once a frame, after the entities.
    virtual void update() = 0;

    virtual double chassis_width() const = 0;
    virtual Point get_front() const = 0;
    /// One box, or one for each piece of the wreck.
    virtual std::vector<Bounds> get_hitbox() const = 0;
    /// A random point near the middle of the chassis, or of the wreck piece nearest the attacker.
    virtual Point get_target(Point attacker) = 0;
    /// The points 25 px below the centres of the front and the back wheel.
    virtual std::array<Point, 2> wheel_contacts() const = 0;
    /// The intake of the meat fan, while there is one.
    virtual std::optional<Point> get_bit_magnet() const = 0;

    /// `source` is the string id or text that the death screen names as the killer.
    virtual void take_damage(DamageAmount amount, const std::string& source) = 0;
    virtual void apply_hit_knockback() = 0;
    virtual void apply_death_knockback(Point at) = 0;
    virtual void distort(bool on) = 0;

    /// Gives whether an automatic gun has started, which then fires until `end_shot`.
    virtual bool begin_shot(Point target) = 0;
    virtual void adjust_gun_angle(Point target) = 0;
    virtual void end_shot() = 0;
    virtual void fire_missile(Point target) = 0;
    virtual void switch_off_flamethrower() = 0;
    /// These give whether the move has started.
    virtual bool shift_lane_up() = 0;
    virtual bool shift_lane_down() = 0;

    // These change the inventory and refresh the HUD.
    virtual void add_cash(int amount) = 0;
    virtual void add_scrap(int amount) = 0;
    virtual void add_propane(int amount) = 0;
    virtual std::optional<Point> get_hud_icon_location(LootCategory category) const = 0;

    // For the developer keys.
    virtual void debug_kill() = 0;
    virtual void debug_heal() = 0;
    virtual void debug_set_tank(bool full) = 0;

protected:
    ~StageTruck() = default;
};

}  // namespace pellvane
