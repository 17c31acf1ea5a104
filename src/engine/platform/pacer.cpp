#include "engine/platform/pacer.hpp"

#include <algorithm>
#include <cmath>

namespace pellvane {

int Pacer::steps_for(Ms elapsed) {
    owed_ += elapsed;
    // On a display that is nearly in step, each frame is one step until the difference has really built up.
    const bool in_step =
        std::chrono::abs(elapsed - kStep) < kTolerance && std::chrono::abs(owed_ - kStep) < kStep * 0.75;
    const double due = in_step ? 1 : std::max(0.0, std::floor((owed_ + kTolerance) / kStep));
    if (due > kMostSteps) {
        owed_ = 0ms;
        return kMostSteps;
    }
    owed_ -= kStep * due;
    return static_cast<int>(due);
}

}  // namespace pellvane
