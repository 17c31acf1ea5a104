#pragma once

#include <optional>

#include "engine/motion/scope.hpp"

namespace pellvane {

class Run;

/// Where the truck's rear is while it drives.
inline constexpr double kDrivingX = 5;
inline constexpr char kEngineLoop[] = "truckloop";

struct DriveOptions {
    /// Where the truck ends up, counted from its driving place; by default 150 ahead for a stop, and there for a start.
    std::optional<double> x;
    Ms time = 2000ms;
    Easing easing = ease::out_quad;
    Callback on_complete;
};

/// Starts and stops the road together with the truck on it: scenery, stage, gravity, wheels and engine sound.
class Driving {
public:
    explicit Driving(Run& run) : run_(run) {}

    /// For the opening, when the road is already rolling.
    void set_off();
    /// Stops the road at once; the truck rolls a little further and cannot change lanes. A wreck is left alone.
    void stop_driving(DriveOptions options = {});
    /// Undoes that. It does nothing for a wreck.
    void resume_driving(DriveOptions options = {});
    /// A boss has arrived: the truck skids to a halt.
    void on_enter_boss();
    /// Its introduction is over.
    void resume_from_boss_present() { resume_driving(); }

    /// The gas units of route that the truck covers in that time.
    double distance_in(Ms time) const;

    /// Sets scenery and stage going, at the supercharger's speed or the ordinary one.
    void roll_road(bool turbo = false);
    void halt_road();
    /// Stops time for the scenery and the stage, and lets it go on as it was.
    void freeze_road();
    void thaw_road();

    /// Moves the truck along its lane in place of any such move or knockback, and holds while the road is frozen.
    void move_truck(Tween move);
    void cancel_truck_move() { truck_move_.cancel(); }

private:
    Run& run_;
    Handle truck_move_;
};

}  // namespace pellvane
