#include "engine/platform/pacer.hpp"

#include <cmath>

namespace pellvane {

int Pacer::steps_for(Ms elapsed) {
    owed_ += elapsed;
    const double due = std::floor((owed_ + kTolerance) / kStep);
    if (due > kMostSteps) {
        owed_ = 0ms;
        return kMostSteps;
    }
    owed_ -= kStep * due;
    // A display that is nearly in step sets the pace: its small error is forgiven instead of adding up to a hitch.
    if (due == 1 && std::chrono::abs(elapsed - kStep) < kTolerance && owed_ > 0ms) owed_ *= 0.9;
    return static_cast<int>(due);
}

}  // namespace pellvane
