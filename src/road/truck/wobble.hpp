#pragma once

#include <optional>

#include "engine/base/geometry.hpp"
#include "engine/motion/tween.hpp"

namespace pellvane {

class Truck;

/// Squashes and stretches a truck about its middle, without moving it.
class TruckWobble {
public:
    explicit TruckWobble(Truck& truck) : truck_(truck) {}

    void start();
    /// Eases back to its natural shape.
    void stop();
    /// Snaps back.
    void cancel();

    /// The point of the truck that has to lie at its x and y for its middle to stay put.
    Point anchor_point() const;

private:
    void swing(std::optional<double> Tween::*axis, double scale);

    Truck& truck_;
    std::optional<Point> middle_;
};

}  // namespace pellvane
