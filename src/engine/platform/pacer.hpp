#pragma once

#include "engine/base/time.hpp"

namespace pellvane {

/// Turns the real time that has passed into whole steps of game time.
class Pacer {
public:
    /// A slower frame than this drops the rest of its time.
    static constexpr int kMostSteps = 6;

    int steps_for(Ms elapsed);
    /// How long there is nothing to do.
    Ms until_next_step() const { return kStep - kTolerance - owed_; }

private:
    /// A step may be taken this early, so that the jitter of a 60 Hz display does not give frames of none and two.
    static constexpr Ms kTolerance = 2ms;

    Ms owed_{0};
};

}  // namespace pellvane
