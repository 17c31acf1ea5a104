#pragma once

#include "kit/audio/music.hpp"
#include "kit/audio/sounds.hpp"
#include "kit/controls/widgets.hpp"
#include "kit/messages/bubbles.hpp"
#include "kit/messages/message_notification.hpp"
#include "kit/text/strings.hpp"

namespace pellvane {

/// What every screen presents itself with: texts, sound, music, speech bubbles, alerts and controls.
/// (`ScrollView` and `WavingFlag` need no service: include their headers and `add` them to a group.)
struct Kit {
    /// The settings must have been read: the language is chosen here.
    explicit Kit(Core& below);

    Core& core;
    Strings strings;
    Music music;
    Sounds sound;
    Bubbles ui;
    Widgets widgets;
    MessageNotification message_notification;
};

}  // namespace pellvane
