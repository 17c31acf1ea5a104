#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage_truck.hpp"
#include "road/truck/body.hpp"
#include "road/truck/colliders.hpp"
#include "road/truck/decals.hpp"
#include "road/truck/driver.hpp"
#include "road/truck/gun.hpp"
#include "road/truck/hatch.hpp"
#include "road/truck/skid.hpp"
#include "road/truck/truck_data.hpp"
#include "road/truck/upgrades.hpp"
#include "road/truck/vitals.hpp"
#include "road/truck/wheels.hpp"
#include "road/truck/wobble.hpp"
#include "road/truck/wreck.hpp"

namespace pellvane {

class TruckHudController;
struct StageLane;

/// Only the player's truck has saved health, armour, marks and stickers.
enum class TruckKind { player, cop_car, scavenger_boss, fuel_truck };

struct TruckOptions {
    TruckKind kind = TruckKind::player;
    bool in_town = false;  ///< Draws it in the town's larger art, with a serving hatch.
    std::string weapon;    ///< Empty for none.
    std::vector<std::string> parts;
    bool still = false;  ///< Only a picture: it keeps the gun it was built with.
};

/// Any vehicle that drives on a stage. Its origin is the bottom left corner of its body, and removing it shuts it down.
/// It is built standing still and fully fitted; one that is to be more than a picture then gets, as needed and in this
/// order, `init_stats`, a lane (`Stage::add_truck`), `init_hud` and `init_physics`. Move it with plain tweens.
///
///     const auto truck = add_current_truck(services, view);
///     truck->init_stats();
///     stage.add_truck(*truck, 5);
///     truck->begin();
class Truck : public Group, public StageTruck {
public:
    Truck(Group& parent, StageServices& of_services, const TruckData& of_data, const TruckOptions& options = {});

    StageServices& services;
    Core& core;
    const TruckData& data;
    const TruckKind kind;
    const bool in_town;

    TruckStats stats;
    double current_speed = 0;  ///< 1 while it drives or idles, 0 while it stands.

    bool empty = false;  ///< Out of gas.
    bool no_lane_changes = false;
    bool can_skid = true;  ///< Lane changes leave marks.
    bool invulnerable = false;
    bool no_knockback = false;
    bool explosive = false;  ///< Its wreck blasts as if there were propane aboard.
    bool title = false;      ///< On the title screen, where rockets are free.

    Callback on_death;    ///< At 0 health; its owner then calls `initiate_death`.
    Callback next_stage;  ///< At the cop car's thresholds.
    /// Asked when the supercharger is pressed: starts the dash if the run allows it, and gives whether it did.
    std::function<bool()> start_turbo;

    TruckBody look{*this};
    TruckDriver driver{*this};
    TruckWheels wheels{*this};
    TruckGun gun{*this};
    TruckUpgrades upgrades{*this};
    TruckDecals decals{*this};
    TruckVitals vitals{*this};
    TruckSkid skid{*this};
    TruckWreck wreck{*this};
    Ref<TruckHatch> hatch;  ///< Null outside the town.

    /// Replays the damage that a player's truck has already taken, up to `on_death` if it has no health left.
    void init_stats();
    /// From now on its health and armour are saved and shown.
    void init_hud(TruckHudController& controller);
    /// Lets loose things bounce off it. `group` lies at the canvas's origin.
    void init_physics(Group& group);

    /// Null before `init_hud`.
    TruckHudController* hud_controller() const { return hud_controller_; }
    /// The live stage, if there is one.
    Stage* stage() const { return services.current.get(); }

    void begin() { drive(1); }
    /// Forwards above 0, backwards below; at 0 the engine runs and the wheels stand.
    void drive(int direction);
    void stop();

    /// Starts a move to the lane above (-1) or below (1), and gives whether it did. It leaves its parent for that
    /// lane's group. Swerving into something impassable hurts instead.
    bool shift_lane(int step, Callback on_done = {});
    bool shift_lane_up() override { return shift_lane(-1); }
    bool shift_lane_down() override { return shift_lane(1); }

    /// Makes its present x the one that it returns to after a knock; until then that is 0.
    void set_start_position() { normal_x_ = x; }
    void apply_hit_knockback() override;
    void transition_to_normal_speed();
    /// Ends a knockback, or the return from one.
    void cancel_knockback() { truck_movement_.cancel(); }

    /// Stops its time and releases the trigger.
    void pause();
    void resume() { thaw(); }

    void take_damage(DamageAmount amount, const TruckHit& hit = {}) { vitals.take_damage(amount, hit); }
    /// Wrecks it. It looks at the propane in the inventory, so call it before the game is erased.
    void initiate_death();
    void apply_death_knockback(Point at) override { wreck.knock(at); }
    void distort(bool on) override;

    Point get_front() const override;
    double get_back() const;
    std::vector<Bounds> get_hitbox() const override;
    DisplayObject& get_target_object(std::optional<Point> attacker = {}) const;
    Point get_target() { return point_on(get_target_object()); }
    Point get_target(Point attacker) override { return point_on(get_target_object(attacker)); }
    std::optional<Point> get_bit_magnet() const override;

    // What else the stage asks of it.
    Traits stage_traits() const override { return {data.drop_rate, data.debris_sound, data.arrivefast}; }
    Group& whole() override { return *this; }
    void update() override;
    double chassis_width() const override { return look.chassis->content_width(); }
    std::array<Point, 2> wheel_contacts() const override;
    void take_damage(DamageAmount amount, const std::string& source) override;
    bool begin_shot(Point target) override { return gun.begin_shot(target); }
    void adjust_gun_angle(Point target) override { gun.adjust_gun_angle(target); }
    void end_shot() override { gun.end_shot(); }
    void fire_missile(Point target) override { upgrades.fire_missile(target); }
    void switch_off_flamethrower() override;
    void add_cash(int amount) override;
    void add_scrap(int amount) override;
    void add_propane(int amount) override;
    std::optional<Point> get_hud_icon_location(LootCategory category) const override;
    void debug_kill() override;
    void debug_heal() override;
    void debug_set_tank(bool full) override;

private:
    void on_removed() override;
    Point anchor_point() const override;

    bool crashes_into_lane(Stage& road, int lane);
    void glide_to_lane(const StageLane& lane, Callback on_done);
    void switch_everything_off();
    void vanish();
    Point point_on(const DisplayObject& object);

    TruckWobble wobble_{*this};
    std::optional<TruckColliders> colliders_;
    TruckHudController* hud_controller_ = nullptr;
    Handle lane_transition_;
    Handle truck_movement_;
    double normal_x_ = 0;
};

/// The saved truck with its gun and parts, still without stats; before a game has one, the first truck as it comes.
Ref<Truck> add_current_truck(StageServices& services, Group& parent, bool in_town = false);

/// The truck that was put on the stage; null when there is none.
Truck* truck_of(const Stage& stage);

/// A still picture of a truck, as high as `size` and centred in it. By default it wears the saved truck's parts and
/// its own model's gun.
Ref<Snapshot> new_truck_snapshot(StageServices& services, Group& parent, const TruckData& data, Size size = {70, 36},
                                 std::optional<TruckOptions> options = {});

}  // namespace pellvane
