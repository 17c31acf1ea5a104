#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/switches.hpp"
#include "engine/display/object.hpp"

namespace pellvane {

double get_distance(Point a, Point b);

/// The heading from one point to another in degrees, from 0 (up the screen) clockwise to below 360.
double angleBetween(Point from, Point to);

Point getRotatedVector(Point vector, double radians);

/// `segments` + 1 points along the cubic Bézier curve of start, two handles and end.
std::vector<Point> generate_curve(int segments, const std::array<Point, 4>& controls);

/// The tag of the tweens that follow a curve: `object.cancel_tweens(kCurveTag)` stops the object where it is.
inline constexpr char kCurveTag[] = "transition_curve";

struct CurveOptions {
    std::optional<Ms> time;       ///< For the whole path; or else...
    std::optional<double> speed;  ///< ...in units a millisecond.
    /// With `time`, maps the share of the way gone to the share of the time spent, so `in_quad` starts fast.
    Easing easing = ease::linear;
    bool rotate = false;          ///< Turns the object's top towards each next point but the last...
    bool smoothRotation = false;  ///< ...or tweens that turn.
    Owner* parent = nullptr;      ///< A second owner that the move is held by and ends with.
    Callback on_complete;
};

/// `core.transition_curve(object, points, {.time = 400ms})` moves an object through the points, one tween for each
/// segment. The object is not put on the first point: it heads for the second from wherever it is.
class CurveMover {
public:
    explicit CurveMover(const Switches& switches) : switches_(switches) {}

    void operator()(DisplayObject& object, std::vector<Point> points, CurveOptions options) const;

private:
    const Switches& switches_;
};

}  // namespace pellvane
