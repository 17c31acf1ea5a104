#pragma once

#include "engine/display/group.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// Points out the handle the first time that the player opens a shop's machine, and a garage's, whether or not the
/// game has tutorials; but only once in a game.
class SlotTutorial {
public:
    /// Notes that this kind of machine has been seen.
    SlotTutorial(Kit& kit, Currency stake);

    /// The machine is in place.
    void begin(Group& view);
    /// The handle or the back control was used.
    void complete_step();

private:
    Kit& kit_;
    Currency stake_;
    bool active_ = false;
    Owned<Group> shown_;
};

}  // namespace pellvane::store
