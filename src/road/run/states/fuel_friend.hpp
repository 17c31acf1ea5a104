#pragma once

#include "road/truck/truck.hpp"

namespace pellvane {

class Run;

/// The tanker that rescues a stranded player. It drives along the far verge and waits off screen between rescues. All
/// that it does is timed on the stage, so it holds with a pause.
class FuelFriend {
public:
    explicit FuelFriend(Run& run);

    /// Clears the road with two missiles and pulls up at the right edge.
    void send(Callback on_arrival);
    /// Throws the player's truck a can for every unit of its tank. `on_last_can` runs as the last is thrown.
    void deliver_fuel(Callback on_last_can);
    /// Breaks off its arrival or its delivery. Nothing happens if it is not about.
    void drive_away(Ms delay = 0ms);

private:
    void fire_missile(Point from, double target_x);
    void throw_can(Point target);
    void move(Tween tween);

    Run& run_;
    Owned<Truck> truck_;
    Handle movement_;
    Handle delivery_;
    bool active_ = false;
};

}  // namespace pellvane
