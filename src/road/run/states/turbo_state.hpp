#pragma once

#include "road/run/run_state.hpp"

namespace pellvane {

/// The supercharger's dash: races unharmed through the rest of the route, unless an encounter or an empty tank stops
/// it.
class TurboState : public RunState {
public:
    using RunState::RunState;
    ~TurboState() override;

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms elapsed) override;

private:
    void speed_up();
    void slow_down(StateId next);
    /// Throws the truck that far along its lane and lets it find its place again.
    void lurch(double distance);
    void add_speed_line();
    void stop_effects();

    double normal_fuel_rate_ = 0;
    Handle effect_timer_;
};

}  // namespace pellvane
