/*
 * Shows its state through the visibility of the check picture, which is the only record of it;
 * taps go through toggle() to set_state().
 */
#include "kit/controls/checkbox.hpp"

namespace pellvane {

// options is moved from last, after both pictures have read it, so the body uses options_.
Checkbox::Checkbox(Group& parent, CheckboxOptions options)
    : Group(parent),
      back(add_picture(options.back)),
      check(add_picture(options.check, {.visible = options.state})),
      options_(std::move(options)) {
    place({.x = options_.x, .y = options_.y, .name = options_.name});
    back->on_touch([this](const TouchEvent& event) { return !event.ended() || toggle(); });
}

void Checkbox::set_state(bool state, bool fire) {
    if (options_.radio && state == get_state()) return;
    check->isVisible = state;
    if (fire && options_.on_update) options_.on_update(state);
}

bool Checkbox::toggle() {
    if (!enabled || (options_.radio && get_state())) return false;
    set_state(!get_state());
    if (options_.on_click) options_.on_click();
    return true;
}

}  // namespace pellvane
