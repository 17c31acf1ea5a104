#pragma once

#include <string>

#include "engine/base/geometry.hpp"
#include "engine/motion/task.hpp"

namespace pellvane {

class Sprite;
class Stage;
class Truck;

inline constexpr char kSkidMark[] = "_gfx/effects/simpleskid.png";
inline constexpr char kSwerveMark[] = "_gfx/effects/simpleskid_up.png";

struct SkidOptions {
    bool tire_flame = false;
    std::string image = kSkidMark;
};

/// Stamps tyre marks on the road behind a truck's wheels.
class TruckSkid {
public:
    explicit TruckSkid(Truck& truck) : truck_(truck) {}

    /// In place of any skid under way. A wreck leaves no marks.
    void start(SkidOptions options = {});
    void stop();
    /// Stamps on for that long, then stops, as tyres still scrub while a truck straightens out of a swerve.
    void run_out(Ms time);
    bool active() const { return timer_.active(); }

private:
    void stamp(const SkidOptions& options);
    void stamp_behind(Stage& stage, const Sprite& wheel, const SkidOptions& options);

    Truck& truck_;
    Handle timer_;
    Handle run_out_;
};

}  // namespace pellvane
