#pragma once

#include "road/run/run_state.hpp"

namespace pellvane {

/// The truck has been destroyed: wrecks it, erases the game and shows the game-over screen, which leads to the title.
class DeathState : public RunState {
public:
    using RunState::RunState;

    void on_transition_to(const StateChange& change) override;
    bool is_final() const override { return true; }

private:
    void wreck_truck();
};

}  // namespace pellvane
