#pragma once

#include "engine/display/group.hpp"
#include "road/run/run_state.hpp"

namespace pellvane {

/// The route is over: waits until the road is clear, grades the kills and starts the hand-over.
class EndState : public RunState {
public:
    using RunState::RunState;

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms elapsed) override;

private:
    /// Gives true once in a game, for a player who may not know that a gun can be held down.
    bool take_reminder();
    void show_reminder();
    void hand_over();

    Ref<DisplayObject> card_;
    Ref<DisplayObject> reminder_;
    bool air_ending_ = false;
    bool handed_over_ = false;
};

}  // namespace pellvane
