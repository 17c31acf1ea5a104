#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

/// Asked before every touch on a `Button`: while a listener gives true, they all ignore touches.
using InputBlocker = BasicSignal<bool>;

/// A press-and-release button around any picture or group. A press darkens and nudges the picture; a release inside
/// the button is a tap. Made by `Widgets::press_button`.
class Button : public Group {
public:
    /// Takes `picture` in, where it stands.
    Button(Group& parent, InputBlocker& blocker, DisplayObject& picture);

    void setTapHandler(Callback handler) { on_tap_ = std::move(handler); }
    /// Runs at every release, after the tap handler.
    void setTouchReleaseHandler(Callback handler) { on_release_ = std::move(handler); }
    /// A disabled button leaves touches to what lies below. A press that it was disabled under ends without handlers.
    void setEnabled(bool now_enabled) { enabled_ = now_enabled; }
    void setEnabledAndAffectVisualState(bool now_enabled);
    bool enabled() const { return enabled_; }
    /// Has an invisible rectangle take the touches in place of the picture.
    void setHitbox(Size size, Point centre = {});
    /// Multiplies the picture's colours; 1 is its normal look.
    void shade(double factor);

    const Ref<DisplayObject> upImage;
    Point pressOffset{1, 2};
    bool noPressFilter = false;  ///< A press only moves the picture.

private:
    bool onTouch(const TouchEvent& event);
    void press();
    void let_up();
    void listen_to(DisplayObject& target);

    InputBlocker& blocker_;
    Ref<DisplayObject> target_;
    Handle listener_;
    Callback on_tap_;
    Callback on_release_;
    std::optional<Point> before_pressed_;
    bool enabled_ = true;
    double resting_shade_ = 1;
};

}  // namespace pellvane
