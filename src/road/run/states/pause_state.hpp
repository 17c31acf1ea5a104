#pragma once

#include "engine/display/group.hpp"
#include "road/run/run_state.hpp"

namespace pellvane {

/// Freezes the road under a shade until the player goes on.
class PauseState : public RunState {
public:
    using RunState::RunState;

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

private:
    void show_overlay();

    Owned<Group> overlay_;
    bool froze_road_ = false;  ///< Not so when the tutorial has frozen it already; it then stays frozen afterwards.
};

}  // namespace pellvane
