#pragma once

#include "kit/messages/simple_bubble.hpp"
#include "kit/messages/speech_bubble.hpp"

namespace pellvane {

/// Makes speech bubbles. All of them close on the message "kill-bubbles".
class Bubbles {
public:
    Bubbles(Core& core, SoundPlayer& sound) : core_(core), sound_(sound) {}

    /// Shows a bubble in `host`, in place of the one that it had.
    Ref<SpeechBubble> dialog(Group& host, DialogOptions options);
    Ref<SimpleBubble> simple_speechbubble(Group& parent, SimpleBubbleOptions options);

    /// The host's bubble, faded or not; null when it has none.
    static Ref<SpeechBubble> speechBubbleGroup(const Group& host);
    /// Fades out the host's bubble, if it has one.
    void dismiss_dialog(Group& host);
    /// Removes the host's bubble; it is a WARNING that there is none.
    void remove_bubble(Group& host);

private:
    Core& core_;
    SoundPlayer& sound_;
};

}  // namespace pellvane
