#pragma once

#include "road/run/run_state.hpp"

namespace pellvane {

/// An empty road with the credits on its billboards. The run ends after the last.
class CreditsState : public RunState {
public:
    using RunState::RunState;

    void on_initialize() override;
    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange&) override { scope_.clear(); }

private:
    void display_sign();

    std::size_t next_sign_ = 0;
};

}  // namespace pellvane
