#pragma once

#include "road/bosses/enemy_vehicle.hpp"
#include "road/bosses/scavenger_riders.hpp"

namespace pellvane {

inline constexpr char kScavengerMobileId[] = "entity_scavenger_mobile";

/// The scrap gang's rig. Nothing hurts it while a rider lives. In its rage it rams the truck until its health is gone,
/// and then shakes itself to scrap in a chain of explosions.
class ScavengerMobile : public EnemyVehicle {
public:
    using EnemyVehicle::EnemyVehicle;

    bool rage = false;
    Callback on_no_bombers;  ///< The last rider has fallen.
    Callback end_of_attack;  ///< It is back from a ram.

    /// Puts the four riders aboard, in the lane that it is in now.
    void seat_riders();
    /// The riders that still live, of either kind.
    const std::vector<Ref<Rider>>& bombers() const { return bombers_; }
    void begin_attacks();
    void stop_attacks();

    /// One step of its rage: a lane nearer to the truck, or a ram. Once its health is gone, its death instead.
    void attack() override;
    /// Breaks off its rage and its drive.
    void call_off();
    void steer_to(int to_lane, Callback on_done = {}) override;
    bool take_damage(DamageAmount amount, const HitOptions& options = {}) override;

private:
    Ref<DisplayObject> customize_entity_group() override;
    void on_death(const HitOptions& options) override;

    void seat(std::string_view rider_id, Point at);
    void remove_bomber(const Rider& rider);
    void ram();
    void blow_up();
    void explode();

    std::vector<Ref<Rider>> bombers_;
    Handle impact_;
    bool blowing_up_ = false;
};

}  // namespace pellvane
