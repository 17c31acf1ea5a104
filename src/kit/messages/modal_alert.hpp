#pragma once

#include <variant>

#include "core/back_key.hpp"
#include "engine/display/group.hpp"

namespace pellvane {

struct Core;
class SoundPlayer;

struct AlertButton {
    /// A text, or an object centred on its origin, which is moved onto the button.
    std::variant<std::string, Ref<DisplayObject>> label;
    Callback callback;  ///< Runs after the alert has begun to close.
};

struct AlertOptions {
    std::string text;
    std::vector<AlertButton> buttons;  ///< Left to right, and named "alert-button-1" and so on.
    bool manual_dismiss = false;       ///< A press does not close it: a callback calls `dismiss_message`.
    std::optional<Ms> duration;        ///< It closes by itself after this long.
    bool no_back_function = false;     ///< It leaves the back key alone.
};

/// A framed question or notice that slides in and blocks all that lies beneath it. While it is up the back key closes
/// it, without a callback. Made by `MessageNotification::display_alert`.
class ModalAlert : public Group {
public:
    ModalAlert(Group& parent, Core& core, SoundPlayer& sound, const AlertOptions& options);

    /// Slides it out and then removes it. Only the first call counts.
    void dismiss_message();
    bool dismissing() const { return dismissing_; }

private:
    Ref<Group> build_row(const std::vector<AlertButton>& buttons);
    void build_panel(const AlertOptions& options);
    Ref<DisplayObject> frame_content(const Text& text, Group& row);
    void slide_in();
    void press(const Callback& callback);
    void take_back_key();
    void give_back_key();
    void on_removed() override { give_back_key(); }

    Core& core_;
    SoundPlayer& sound_;
    Ref<DisplayObject> blocker_;
    Ref<Group> panel_;
    BackKey::Handler own_back_;
    BackKey::Handler hw_back_func_;  ///< What the back key did before.
    Handle auto_close_;
    bool auto_dismiss_;
    bool dismissing_ = false;
};

}  // namespace pellvane
