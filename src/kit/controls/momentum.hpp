#pragma once

#include <optional>

#include "engine/base/time.hpp"

namespace pellvane {

struct MomentumTuning {
    double friction = 0.972;         ///< What is left of a fling's speed after a frame.
    double maxVelocity = 1.5;        ///< Units a millisecond.
    Ms scrollStopThreshold = 250ms;  ///< A touch that lasts longer ends without a fling.
    bool isBounceEnabled = true;
};

/// Dragging, flinging and springing back along one axis, apart from anything on screen.
class Momentum {
public:
    enum class Limit { low, high };

    explicit Momentum(const MomentumTuning& tuning) : tuning_(tuning) {}

    void grab(Ms time);
    void drag(double distance, Ms time);
    void release(Ms time);
    /// Has it spring back if it lies beyond a limit.
    void let_go() { coasting_ = coasting_ || overshoot() != 0; }
    /// Ends a fling or a spring where it is.
    void stop() { velocity_ = 0, coasting_ = false; }
    /// Moves on by one step, and tells if a fling has just run into a limit.
    std::optional<Limit> step();
    /// Flinging or springing back.
    bool coasting() const { return coasting_; }

    double position = 0;
    double low = 0, high = 0;  ///< The limits of the position at rest.

private:
    double overshoot() const;
    void spring_back();
    void settle();

    MomentumTuning tuning_;
    double velocity_ = 0;
    bool coasting_ = false;
    Ms grabbed_at_{0};
    Ms sampled_at_{0};
    double unsampled_ = 0;
};

}  // namespace pellvane
