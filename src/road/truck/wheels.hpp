#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/sprite.hpp"

namespace pellvane {

class Truck;

/// Speeds are multiples of the wheels' normal rate.
struct WheelSpeedChange {
    Ms time = 1000ms;
    std::optional<double> initialSpeed;  ///< By default the speed that they have.
    double speed = 0.05;
    Easing easing = ease::linear;
    Callback on_complete;
};

/// A truck's wheels, their tyres and their turning.
class TruckWheels {
public:
    explicit TruckWheels(Truck& truck);

    const std::vector<Ref<Sprite>>& all() const { return wheels_; }
    Sprite& front() const { return *wheels_.front(); }
    Sprite& back() const { return *wheels_.back(); }

    /// "normal", "armored", "western" or "copcar".
    const std::string& tire_type() const { return tire_type_; }
    void fit_tires(const std::string& type);

    /// Forwards above 0, backwards below; 0 holds them. It ends a change of speed.
    void turn(int direction);
    /// Turns them frame by frame at an eased speed, and leaves them standing with that speed set. A change that is
    /// cut short, by another or by `turn`, never completes.
    void change_wheel_speed(WheelSpeedChange change);

private:
    struct Stepper;
    void step(Stepper& stepper);

    Truck& truck_;
    std::vector<Ref<Sprite>> wheels_;  ///< From the front to the back.
    std::string tire_type_;
    Handle speed_change_;
};

}  // namespace pellvane
