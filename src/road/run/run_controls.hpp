#pragma once

#include "engine/display/group.hpp"
#include "road/run/run_state.hpp"

namespace pellvane {

/// The button in the corner of a run and the back key. On a trip they pause, as does a suspend of the application; on a
/// credits run they end it.
class RunControls {
public:
    explicit RunControls(Run& run);

    /// Adds the button and takes the back key.
    void show();
    /// For the end and for death: hides the button and makes the key do nothing.
    void withdraw();

    /// Does nothing while the run is paused, ending or lost.
    void do_pause();
    void do_unpause();
    /// Takes the back key again after somebody else has had it.
    void claim_back_key();

private:
    void end_credits();

    Run& run_;
    Ref<DisplayObject> button_;
    StateId paused_state_ = StateId::normal;
    Scope scope_;
};

}  // namespace pellvane
