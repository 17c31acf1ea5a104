#pragma once

#include "road/bosses/scripted_boss.hpp"

namespace pellvane {

inline constexpr char kAntBossId[] = "entity_antboss";

/// The giant ant. It rides the road like anything that lies on it: it spits acid as it comes, pops up in front of the
/// truck and calls up its young, and leaves a pit wherever it goes under. Below 4000 health it is in its second phase.
class AntBoss : public ScriptedBoss {
public:
    using ScriptedBoss::ScriptedBoss;

    /// Puts it just beyond the right edge, in the truck's lane.
    void return_to_start();
    /// Puts it there and has it ride the road.
    void surface_at(int in_lane, double at_x);
    /// From now on it tries to go under whenever the truck changes lane.
    void submerge_at_lane_changes();

    void start_move(Callback go) override { go(); }
    void move(bool first) override { Entity::move(first); }

private:
    void custom_init() override;
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    void on_death(const HitOptions& options) override;

    BehaviorModule script();
    BehaviorRecord opening();
    BehaviorRecord ambush(BehaviorNames anims, Ms wait, double at_x);
    BehaviorRecord spitting(Callback volley, std::string default_next);
    void rest();
    void pit_and_return();
    void call_up_young();
    void spit_stream();
    void spit_sweeps();
    void sweep(int in_lane, int direction, Callback bite);
    void spit(Point target, int in_lane, Callback bite);
    /// For all the balls of a volley to share: only the first to arrive hurts.
    Callback one_bite();

    void spray(std::vector<std::string> images, int count, Ms interval, int times);
    void collapse();
    void book_kill();
};

}  // namespace pellvane
