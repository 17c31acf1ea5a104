/*
 * Runs two endless ring tweens inside a group that is thrown away and rebuilt at each start.
 */
#include "kit/controls/go_marker.hpp"

#include "engine/engine.hpp"

namespace pellvane {
namespace {

constexpr double kFullRadius = 50;
constexpr double kRingWidth = 4;
constexpr Color kRingColor = Color::grey(0.6);
constexpr Ms kPulse = 300ms;

}  // namespace

GoMarker::GoMarker(Group& parent) : Group(parent) {
    sa_start();
}

void GoMarker::sa_start() {
    rings_.discard();
    rings_ = add_group();
    add_ring(0ms);
    // Half a pulse, 150ms, behind the first, so one ring is halfway through as the other begins.
    add_ring(kPulse / 2);
}

void GoMarker::sa_fade() {
    rings_->tween({.alpha = 0, .time = kPulse, .on_complete = [rings = rings_.get()] { rings->remove(); }});
}

void GoMarker::add_ring(Ms delay) {
    Circle* ring = rings_->add_circle(0, {.alpha = 0, .fill = Color::grey(0, 0)}).get();
    ring->set_stroke(kRingColor, kRingWidth);
    // At a share of 0.25 the radius is 12.5 and the alpha 0.75.
    const auto spread = [ring](double share) {
        ring->radius = kFullRadius * share;
        ring->alpha = 1 - share;
    };
    ring->tween_value({.time = kPulse, .delay = delay, .iterations = kForever, .on_update = spread});
}

}  // namespace pellvane
