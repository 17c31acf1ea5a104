#pragma once

#include "road/stage/entity.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

struct Core;

/// The hole that a boss leaves in the road.
inline constexpr char kPitId[] = "entity_antboss_pit";
/// The height at which a flier waits out of sight.
inline constexpr double kAboveScreenY = -300;

/// The attack patterns of one phase of a fight. Each ends with the boss's resting behaviour, which draws the next.
struct Phase {
    double speed = 1;  ///< How brisk the phase is meant to feel. No behaviour is timed by it yet.
    std::vector<BehaviorNames> patterns;
};
using PhaseTable = std::vector<Phase>;

/// One pattern of that phase, which counts from 1; nothing for a phase that the table lacks.
BehaviorNames pick_pattern(Core& core, const PhaseTable& table, int phase);

/// A boss whose whole fight is a module of behaviours. It has none of an ordinary creature's walking, swerving,
/// flinching and melee. Its encounter places it, queues its opening and calls `next_behavior` once.
class ScriptedBoss : public Entity {
public:
    using Entity::Entity;

    int step = 1;  ///< The phase.

    // Set by the encounter, for an opening that stops the road.
    Callback on_enter_boss = [] {};
    Callback resume_from_boss_present = [] {};

    /// Where a flier waits before it dives: above the screen, well ahead of the truck.
    Point perch() const;
    double baseline() const;
    /// Ends its behaviours, timers and tweens for good.
    void stop_fighting();

    void start_move(Callback) override {}
    void move(bool) override {}
    void update() override {}
    bool can_attack() override { return false; }
    void attack() override {}

protected:
    /// Gives it the boss's bar, that far below its origin, and its behaviours.
    void equip(double bar_y, BehaviorModule module);
    void sprite_listener(const SpriteEvent&) override {}
    void on_hit(DamageAmount, const HitOptions&) override {}

    void move_to_lane(int to_lane);
    /// Drops the behaviour under way for a pattern of the present phase.
    void start_pattern(const PhaseTable& table);
    // For a timer or a tween to end with.
    Callback advance();
    Callback next();
    /// An event that plays these sounds.
    Callback sounds(std::vector<std::string> ids) const;
    /// An event that moves on to the next sequence that much later.
    Callback advance_after(Ms delay);
};

}  // namespace pellvane
