/*
 * Moves the map by drag, spring or pan, one at a time. drag_ stays set from the first touch until
 * the map is back at its origin, including the spring, so end_drag() is the one way out of a drag
 * and is harmless without one.
 */
#include "worldmap/map/map_slider.hpp"

#include "engine/engine.hpp"

namespace pellvane {
namespace {

constexpr double kSnapDistance = 20;
constexpr Ms kSpringTime = 750ms;
constexpr Ms kPanDelay = 1000ms;
constexpr Ms kPanTime = 2000ms;

}  // namespace

void MapSlider::jump_to(Point offset) {
    end_drag();
    pan_.cancel();
    map_.set_position(offset);
}

void MapSlider::pan_to(Point offset) {
    // Puts a dragged map back first, so the pan starts from its proper place.
    end_drag();
    pan_.cancel();
    pan_ =
        map_.tween({.x = offset.x, .y = offset.y, .time = kPanTime, .delay = kPanDelay, .easing = ease::in_out_sine});
}

void MapSlider::on_touch(const TouchEvent& event, bool may_start) {
    if (event.began()) {
        // A touch during the spring finishes it at once, so that a new drag can start from the
        // true origin.
        if (spring_.active()) end_drag();
        if (may_start && !drag_ && !pan_.active()) begin_drag(event.position);
    } else if (drag_ && !spring_.active()) {
        if (event.over()) return let_go();
        // Moves by the step since the last event: a finger going from 100 to 108 shifts the map by
        // 8.
        map_.translate(event.position - std::exchange(drag_->finger, event.position));
    }
}

void MapSlider::begin_drag(Point finger) {
    drag_ = {.origin = map_.position(), .finger = finger};
    map_.engine().input.set_focus(surface_);
}

void MapSlider::let_go() {
    const Point pulled = map_.position() - drag_->origin;
    // Both axes must be under 20: a pull of (12, -19) goes straight back, while (25, 0) springs.
    if (std::abs(pulled.x) < kSnapDistance && std::abs(pulled.y) < kSnapDistance) return end_drag();
    spring_ = map_.tween({.x = drag_->origin.x,
                          .y = drag_->origin.y,
                          .time = kSpringTime,
                          .easing = ease::out_expo,
                          .on_complete = [this] { end_drag(); }});
}

void MapSlider::end_drag() {
    if (!drag_) return;
    spring_.cancel();
    map_.set_position(drag_->origin);
    map_.engine().input.release_focus(surface_);
    drag_.reset();
}

}  // namespace pellvane
