/*
 * Gives objects short jolts built from tweens: side-to-side shakes, a hop and a pop in size. A
 * shake is a chain in which each swing's completion starts the next, while a hop is one value
 * tween that writes the height directly. The screen shaker runs the same shake on the display's
 * root, behind a timer that turns away calls coming too soon.
 */
#include "core/display/shakes.hpp"

#include <algorithm>
#include <memory>

#include "engine/engine.hpp"

namespace pellvane {

namespace {

constexpr char kShakeTag[] = "shake";
constexpr char kBounceTag[] = "bounce";
constexpr Ms kScreenShakeLock = 500ms;
constexpr Ms kHalfBounce = 200ms;
constexpr Ms kHalfPop = 200ms;
constexpr double kPopScale = 2;

struct Swing {
    double distance;  ///< As shares of the shake's distance and time.
    double time;
};

// The distances must add up to 0 and the times to 1, so that a shake ends where it began and on
// time. For 10 units in 80 ms the moves are +10, -20 and +10, in 20, 40 and 20 ms.
constexpr Swing kSwings[] = {{1, 0.25}, {-2, 0.5}, {1, 0.25}};
constexpr int kSwingsPerShake = std::size(kSwings);

// `done` counts swings, not shakes: a count of 2 ends after 6 swings, and a count of 0 or less is
// treated as 1.
void swing(DisplayObject& target, ShakeOptions options, int done) {
    if (done >= std::max(options.count, 1) * kSwingsPerShake) {
        if (options.on_complete) options.on_complete();
        return;
    }
    const Swing& next = kSwings[done % kSwingsPerShake];
    Tween move{.delta = true, .time = options.time * next.time, .tag = kShakeTag};
    (options.axis == Axis::x ? move.x : move.y) = options.distance * next.distance;
    // The options are moved away here, so everything this swing needs from them has to be read
    // above.
    move.on_complete = [&target, options = std::move(options), done] { swing(target, options, done + 1); };
    target.tween(std::move(move));
}

/// Keeps an object's rest height for as long as its bounce exists, and puts it back there if the bounce is cut short.
class RestHeight {
public:
    explicit RestHeight(DisplayObject& object) : object_(&object), y_(object.y) {}
    RestHeight(const RestHeight&) = delete;
    ~RestHeight() { drop_by(0); }

    void drop_by(double distance) const {
        if (object_) object_->y = y_ + distance;
    }

private:
    Weak<DisplayObject> object_;
    double y_;
};

}  // namespace

void do_shake_object(DisplayObject& target, ShakeOptions options) {
    swing(target, std::move(options), 0);
}

void shake_object(DisplayObject& object, Axis axis, double distance, Ms time, Callback on_complete) {
    do_shake_object(object, {.axis = axis, .distance = distance, .time = time, .on_complete = std::move(on_complete)});
}

void bounce(DisplayObject& object, double distance) {
    // The earlier hop has to put its rest height back before the new one reads y, or a height in
    // mid-hop would be taken for the rest height.
    object.cancel_tweens(kBounceTag);
    // The rest height cannot be copied, so copies of the callback share one, and it is restored
    // when the last of them goes.
    const auto hop = [rest = std::make_shared<RestHeight>(object), distance](double phase) {
        rest->drop_by(distance * (1 - std::abs(phase)));
    };
    object.tween_value({.from = -1, .to = 1, .time = 2 * kHalfBounce, .tag = kBounceTag, .on_update = hop});
}

void grow(DisplayObject& object) {
    const auto shrink = [&object] { object.tween({.scale = 1, .time = kHalfPop}); };
    object.tween({.scale = kPopScale, .time = kHalfPop, .on_complete = shrink});
}

void grow(DisplayObject& object, const Bounds& within) {
    // The pop is about the object's origin: where it lies on the canvas, the box scales away from it.
    const Point origin = object.local_to_content();
    const Bounds now = object.content_bounds();
    // An edge's distance from the origin doubles: with the origin at 100, a box from 80 to 120
    // becomes 60 to 140.
    const Bounds grown{origin.x + (now.xMin - origin.x) * kPopScale, origin.y + (now.yMin - origin.y) * kPopScale,
                       origin.x + (now.xMax - origin.x) * kPopScale, origin.y + (now.yMax - origin.y) * kPopScale};
    // Positive moves right or down. A grown box from -10 to 70 within 0 to 300 gives 10.
    const auto move_in = [](double low, double high, double min, double max) {
        return std::max(0.0, min - low) - std::max(0.0, high - max);
    };
    const Point home = object.position();
    const Point grown_at = home + Point{move_in(grown.xMin, grown.xMax, within.xMin, within.xMax),
                                        move_in(grown.yMin, grown.yMax, within.yMin, within.yMax)};
    const auto shrink = [&object, home] { object.tween({.x = home.x, .y = home.y, .scale = 1, .time = kHalfPop}); };
    object.tween({.x = grown_at.x, .y = grown_at.y, .scale = kPopScale, .time = kHalfPop, .on_complete = shrink});
}

void ScreenShaker::operator()(int count) {
    if (lock_.active()) return;
    // The callback is empty because only whether the timer is still active matters.
    lock_ = scope_.after(kScreenShakeLock, [] {});

    // A long shake may still be running; left alone, the two would leave the screen off centre.
    Group& root = scope_.engine().display.root();
    // Eight shakes of 80 ms last 640 ms, so a shake can outlive the 500 ms lock.
    root.cancel_tweens(kShakeTag);
    root.x = 0;
    do_shake_object(root, {.count = count});
}

}  // namespace pellvane
