#pragma once

#include "road/run/run_state.hpp"

namespace pellvane {

struct StandIn;
struct WeightedList;

/// Ordinary driving: burns gas, moves along the route and spawns what the route says is due.
class NormalState : public RunState {
public:
    using RunState::RunState;

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms elapsed) override;

private:
    void display_sign();
    void spawn_on_road(const WeightedList& kinds, const StandIn& stand_in);
    void spawn_animal();
    void spawn_hazard();
};

}  // namespace pellvane
