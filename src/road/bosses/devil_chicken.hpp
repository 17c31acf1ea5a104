#pragma once

#include "road/bosses/scripted_boss.hpp"

namespace pellvane {

inline constexpr char kDevilChickenId[] = "entity_devilchicken";

/// The first boss of the last zone. Between swoops across the sky it throws eggs that hatch, spits fire, dashes down
/// the truck's lane and strafes it, in three phases that each begin when another third of its health has gone.
class DevilChicken : public ScriptedBoss {
public:
    using ScriptedBoss::ScriptedBoss;

    /// Tests whether a dash has hit the truck. Its encounter calls it every frame.
    void custom_attack();
    /// The bob of its picture while it flies.
    void start_fly();
    void end_fly() { cancel_fly_ = true; }

private:
    void custom_init() override;
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    void on_death(const HitOptions& options) override;

    void add_landings(BehaviorModule& module);
    void add_flights(BehaviorModule& module);
    void add_attacks(BehaviorModule& module);

    void drop();
    void crash();
    void take_off();
    void climb_out_of_sight();
    void celebrate();
    void swoop();
    void face(int direction);
    void swoop_enter();
    void swoop_exit();
    void swoop_fly();
    /// Comes down from above the screen to skim that lane.
    void descend(int to_lane, Callback on_done);
    void cross_screen(Callback on_done);
    void change_height();
    void spit_fire();
    void lane_dash();
    void egg_blast();
    void scatter_eggs();
    void strafe();
    void strafe_tick(int tick);
    void lay_egg(int in_lane, double ahead = 0);
    void bob(double by);

    Handle fly_bounce_;
    bool cancel_fly_ = false;
    bool lane_attack_ = false;
};

}  // namespace pellvane
