/*
 * Turns raw touches on a picture, or on a hitbox that stands in for it, into presses, taps and
 * releases. The one listener hangs on target_, and press() and let_up() work as a pair:
 * before_pressed_ holds the picture's place only while a press is shown, so let_up() does nothing
 * without one.
 */
#include "kit/controls/button.hpp"

#include "core/collision.hpp"
#include "engine/engine.hpp"

namespace pellvane {
namespace {

constexpr double kDarkened = 0.6;

}  // namespace

Button::Button(Group& parent, InputBlocker& blocker, DisplayObject& picture)
    : Group(parent), upImage(&picture), blocker_(blocker) {
    insert(picture);
    listen_to(picture);
}

void Button::setEnabledAndAffectVisualState(bool now_enabled) {
    enabled_ = now_enabled;
    shade(enabled_ ? 1 : kDarkened);
}

void Button::shade(double factor) {
    resting_shade_ = factor;
    fill = Color::grey(factor);
}

void Button::setHitbox(Size size, Point centre) {
    // Comes before the change of target, since let_up() releases the focus of the old one.
    let_up();
    if (target_ != upImage) target_->remove();
    const auto hitbox = add_rect(size, {.at = centre, .alpha = 0});
    hitbox->isHitTestable = true;
    listen_to(*hitbox);
}

void Button::listen_to(DisplayObject& target) {
    listener_.cancel();
    target_ = &target;
    listener_ = listen(target.touched(), [this](const TouchEvent& event) { return onTouch(event); });
}

bool Button::onTouch(const TouchEvent& event) {
    // Runs before the checks below, so that a press blocked or disabled midway still puts the
    // picture back.
    if (event.over()) let_up();
    if (blocker_.emit() || !enabled_) return false;
    if (event.began()) press();
    if (!event.over()) return true;

    // Copies, because a handler may replace itself.
    const Callback tapped = on_tap_, released = on_release_;
    if (tapped && doesDisplayObjContainPoint(event.position, *target_)) tapped();
    if (released) released();
    return true;
}

void Button::press() {
    let_up();
    before_pressed_ = upImage->position();
    upImage->translate(pressOffset);
    if (!noPressFilter) fill = Color::grey(kDarkened);
    engine().input.set_focus(*target_);
}

void Button::let_up() {
    if (!before_pressed_) return;
    upImage->set_position(*std::exchange(before_pressed_, std::nullopt));
    shade(resting_shade_);
    engine().input.release_focus(*target_);
}

}  // namespace pellvane
