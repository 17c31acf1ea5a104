/*
 * Turns touches on a track or its handle into a value from 0 to 1, and that value back into a
 * handle position. Both pictures feed one touch handler and share one drag record, and the handler
 * changes the value through `set_value`, which moves the handle before it reports.
 */
#include "kit/controls/slider.hpp"

namespace pellvane {

Slider::Slider(Group& parent, SliderOptions options)
    : Group(parent),
      slider(add_picture(options.slider, {.xScale = options.xScale, .yScale = options.yScale})),
      handle(add_picture(options.handle, {.xScale = options.xScale, .yScale = options.yScale})),
      options_(std::move(options)) {
    const double scale = along(options_.orientation, {options_.xScale, options_.yScale});
    // With start -50, final 50 and a scale of 2, `coord_0_` is -100 and `travel_` 200, so the
    // value 0.25 stands at -50.
    coord_0_ = options_.start * scale;
    travel_ = (options_.final - options_.start) * scale;
    place({.x = options_.x, .y = options_.y, .name = options_.name});
    handle->set_position(on_axis(options_.orientation, coord_0_));
    handle->on_touch([this](const TouchEvent& event) { return touched_at(event, false); });
    slider->on_touch([this](const TouchEvent& event) { return touched_at(event, true); });
}

void Slider::set_value(double value) {
    value_ = std::clamp(value, 0.0, 1.0);
    handle->set_position(on_axis(options_.orientation, coord_0_ + value_ * travel_));
    if (options_.on_update) options_.on_update(value_);
}

void Slider::move_handle(Point to) {
    // Without travel the division would be by zero, so the value is 0.
    set_value(travel_ == 0 ? 0 : (along(options_.orientation, to) - coord_0_) / travel_);
}

bool Slider::touched_at(const TouchEvent& event, bool on_track) {
    const Point finger = content_to_local(event.position);
    if (event.began()) {
        active_touch = Drag{event.id, finger};
        if (on_track) move_handle(finger);
    } else if (event.moved() && active_touch && active_touch->id == event.id) {
        // Adds the finger's step since the last event, so a handle grabbed off its centre does not
        // jump.
        move_handle(handle->position() + finger - std::exchange(active_touch->previous, finger));
    } else if (event.ended()) {
        active_touch.reset();
        if (options_.on_release) options_.on_release();
    }
    return event.phase != TouchPhase::cancelled;
}

}  // namespace pellvane
