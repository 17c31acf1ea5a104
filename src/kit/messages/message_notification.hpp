#pragma once

#include "kit/messages/modal_alert.hpp"

namespace pellvane {

struct NotificationOptions {
    std::string text;
    Ms duration = 5000ms;  ///< How long it rests on screen.
    Color color = colors::white;
};

/// Shows alerts and banners, above all scenes: a change of scene does not take them away.
class MessageNotification {
public:
    MessageNotification(Core& core, SoundPlayer& sound) : core_(core), sound_(sound) {}

    /// To have it go with a screen, insert it into that screen's group.
    Ref<ModalAlert> display_alert(const AlertOptions& options);
    /// A large line that drops in from the top, rests and fades. It replaces the one before it.
    void display_notification(const NotificationOptions& options);

private:
    Core& core_;
    SoundPlayer& sound_;
    Weak<DisplayObject> banner_;
};

}  // namespace pellvane
