/*
 * Moves an object along a list of points as a chain of tweens, and supplies the geometry for it.
 * The mover checks the options and builds a shared journey, which works out a time for each
 * segment before the first tween starts. Each tween's completion starts the next; when the times
 * run out, the debug line is discarded and the caller's callback runs.
 */
#include "core/display/curves.hpp"

#include <cmath>
#include <memory>
#include <numeric>

#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace pellvane {

namespace {

std::vector<double> segment_lengths(const std::vector<Point>& points) {
    std::vector<double> lengths;
    for (std::size_t i = 1; i < points.size(); ++i) lengths.push_back(get_distance(points[i - 1], points[i]));
    return lengths;
}

// Easing gives the moment each point is reached, and subtracting the previous arrival leaves the
// segment's own time. With 400 ms, linear easing and lengths 30 and 10, the arrivals are 300 and
// 400 ms, so the segments take 300 and 100 ms. A total length of 0 cannot be divided by, so the
// time is then split evenly.
std::vector<Ms> share_out(Ms time, const std::vector<double>& lengths, Easing easing) {
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    std::vector<Ms> times;
    double gone = 0;
    Ms used = 0ms;
    for (const double length : lengths) {
        gone += length;
        const Ms arrival = total > 0 ? time * easing(gone / total) : used + time / lengths.size();
        times.push_back(arrival - std::exchange(used, arrival));
    }
    return times;
}

// Needs a time or a speed, since the speed is read here without a test; the mover checks that
// first. At 0.5 units a millisecond, 100 units take 200 ms.
std::vector<Ms> segment_times(const std::vector<Point>& points, const CurveOptions& options) {
    const auto lengths = segment_lengths(points);
    if (options.time) return share_out(*options.time, lengths, options.easing);
    std::vector<Ms> times;
    for (const double length : lengths) times.emplace_back(length / *options.speed);
    return times;
}

/// One object's way along one curve. Only the running tween holds it, so it ends when that is cancelled.
class Journey : public std::enable_shared_from_this<Journey> {
public:
    Journey(DisplayObject& object, std::vector<Point> points, CurveOptions options)
        : object_(object),
          points_(std::move(points)),
          options_(std::move(options)),
          times_(segment_times(points_, options_)) {}

    void draw_curve() {
        if (points_.size() > 2 && object_.parent()) drawing_ = object_.parent()->add_line(points_);
    }

    void next_segment() {
        // Fewer than two points give no times, so such a journey finishes at once.
        if (segment_ == times_.size()) return finish();
        const Ms time = times_[segment_];
        const Point target = points_[++segment_];
        // The index has already moved on, so on the last segment it equals the number of times and
        // the object keeps its heading.
        if (segment_ < times_.size()) face(target, time);
        tween({.x = target.x, .y = target.y, .time = time, .on_complete = [self = shared_from_this()] {
                   self->next_segment();
               }});
    }

private:
    void face(Point target, Ms time) {
        const double heading = angleBetween(object_.position(), target);
        if (options_.smoothRotation) {
            tween({.rotation = heading, .time = time});
        } else if (options_.rotate) {
            object_.rotation = heading;
        }
    }

    void tween(Tween move) {
        move.tag = kCurveTag;
        (options_.parent ? *options_.parent : object_).tween(object_, std::move(move));
    }

    void finish() {
        drawing_.discard();
        if (options_.on_complete) options_.on_complete();
    }

    DisplayObject& object_;
    std::vector<Point> points_;
    CurveOptions options_;
    // Computed from the points and options, so it must stay declared after both.
    std::vector<Ms> times_;
    std::size_t segment_ = 0;
    Owned<Line> drawing_;
};

}  // namespace

double get_distance(Point a, Point b) {
    return (b - a).length();
}

double angleBetween(Point from, Point to) {
    constexpr double kFullTurn = 360;
    constexpr double kRightOfUp = 90;
    // With y growing downwards, atan2 gives -90 for up, which the added 90 turns into 0. The full
    // turn keeps the value positive for fmod: straight left is 180 + 90 + 360 = 630, which becomes
    // 270.
    return std::fmod(to_degrees(std::atan2(to.y - from.y, to.x - from.x)) + kRightOfUp + kFullTurn, kFullTurn);
}

Point getRotatedVector(Point vector, double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

std::vector<Point> generate_curve(int segments, const std::array<Point, 4>& controls) {
    const auto& [start, first_handle, second_handle, end] = controls;
    std::vector<Point> points;
    // Stops short of t = 1 so that the end can be appended exactly. Two segments give t = 0 and
    // 0.5, then the end.
    for (int i = 0; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double u = 1 - t;
        points.push_back(start * (u * u * u) + first_handle * (3 * t * u * u) + second_handle * (3 * t * t * u) +
                         end * (t * t * t));
    }
    points.push_back(end);
    return points;
}

void CurveMover::operator()(DisplayObject& object, std::vector<Point> points, CurveOptions options) const {
    Log& log = object.engine().log;
    if (!options.time && options.speed.value_or(0) <= 0) return log.print("Must specify either a time or a speed!");
    if (options.time && options.speed) {
        log.print("Cannot specify both time and speed, please choose one or the other. Defaulting to time.");
    }
    const auto journey = std::make_shared<Journey>(object, std::move(points), std::move(options));
    if (switches_.debug_curves) journey->draw_curve();
    journey->next_segment();
}

}  // namespace pellvane
