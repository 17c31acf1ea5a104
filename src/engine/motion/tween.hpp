#pragma once

#include <optional>
#include <string>

#include "engine/base/time.hpp"
#include "engine/motion/easing.hpp"
#include "engine/motion/task.hpp"

namespace pellvane {

/// As a count of repeats or passes: without end.
inline constexpr int kForever = 0;

/// A move of a display object. Start values are read when the delay ends, and the targets are reached exactly. Of two
/// tweens on one property the later wins. One started by a completion inherits the time left over in that step.
struct Tween {
    std::optional<double> x, y;
    std::optional<double> rotation;
    std::optional<double> scale;  ///< Both axes at once.
    std::optional<double> xScale, yScale;
    std::optional<double> alpha;
    std::optional<double> width, height;
    bool delta = false;  ///< The values above are added to the start values.
    Ms time = 500ms;     ///< With 0 or less it completes in the next step.
    Ms delay = 0ms;
    Easing easing = ease::linear;
    int iterations = 1;  ///< Passes from the same start values, or kForever.
    std::string tag;
    Callback on_start;
    Callback on_complete;
};

/// What tweens move of a display object's placing, but for its size.
struct Pose {
    double x = 0, y = 0;
    double rotation = 0;
    double xScale = 1, yScale = 1;
    double alpha = 1;
};

/// A tween of anything else: a colour, a volume, a filter's parameter, a counter.
struct ValueTween {
    double from = 0;
    double to = 1;
    Ms time = 500ms;
    Ms delay = 0ms;
    Easing easing = ease::linear;
    int iterations = 1;
    std::string tag;
    std::function<void(double value)> on_update;
    Callback on_complete;
};

}  // namespace pellvane
