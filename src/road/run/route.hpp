#pragma once

#include <vector>

#include "engine/motion/task.hpp"

namespace pellvane {

class Log;
class Random;
struct ZoneRecord;

/// How far a trip has come, in gas units, and what is due at which point of it. It spawns nothing itself.
class Route {
public:
    /// What one stretch of driving has reached: at most one of each kind, so a backlog is worked off frame by frame.
    struct Due {
        bool sign = false;
        bool extra = false;
        bool animal = false;
        bool hazard = false;
        bool enemy = false;
        Callback event;
    };

    Route(double length, const ZoneRecord& zone, Random& rnd, Log& log);

    /// Nothing is due on the last tenth of a gas unit.
    Due advance(double gas);
    bool complete() const { return elapsed_ >= target_; }
    double get_remaining_distance() const;
    /// From 1 at the start to 0 at the end.
    double share_remaining() const { return complete() ? 0 : get_remaining_distance() / target_; }
    /// Jumps ahead, past all that would have spawned on the way. Gives the events passed, for the caller to run.
    std::vector<Callback> set_remaining_distance(double remaining);

    /// Of two events at one point the later added comes first. One that lies before an event that has run never runs.
    void add_event(double at, Callback action);

private:
    /// Something that comes at even intervals.
    struct Cadence {
        double interval;
        double next = interval;

        bool take(double elapsed);
        void skip_to(double elapsed);
    };
    struct Event {
        double at;
        Callback action;
    };

    double enemy_position() const { return static_cast<double>(next_entity_) / enemies_per_gas_; }
    bool take_sign();
    bool take_enemy();
    Callback take_event();

    Random& rnd_;
    Log& log_;
    double target_;
    double elapsed_ = 0;
    Cadence signs_, extras_, animals_, hazards_;
    int enemies_per_gas_;
    int enemy_count_;
    int next_entity_ = 0;
    std::vector<Event> events_;
    std::size_t next_event_ = 0;
};

}  // namespace pellvane
