#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

/// Draws the eye to a spot: two grey rings spread from its origin and fade, over and over.
class GoMarker : public Group {
public:
    /// It is already pulsing.
    explicit GoMarker(Group& parent);

    /// Starts the rings afresh.
    void sa_start();
    /// Fades it out, until the next `sa_start`.
    void sa_fade();

private:
    void add_ring(Ms delay);

    Ref<Group> rings_;
};

}  // namespace pellvane
