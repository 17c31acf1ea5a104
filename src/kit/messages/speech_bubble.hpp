#pragma once

#include "kit/messages/bubble_body.hpp"

namespace pellvane {

struct Core;
class SoundPlayer;

inline constexpr Ms speech_bubble_time = 5000ms;

struct DialogOptions {
    std::string speechText;
    Point position;     ///< Of its centre, in the host's coordinates.
    double width = 0;   ///< Of the text; the box is 20 wider.
    double height = 0;  ///< Of the text at least; the box is 20 higher, and higher still for a longer text.
    double fontSize = 20;
    bool notail = false;
    bool dismissible = false;  ///< A touch that begins on the host dismisses it.
    bool eat_clicks = false;   ///< The host captures and claims every touch on it.
    bool persistent = false;   ///< It stays until it is dismissed or removed.
    Ms customReadTime = speech_bubble_time;
    std::string sound = "click";
    bool nosound = false;
    Callback onShown;  ///< When it has popped in.
    Callback onDone;   ///< When it has faded out; never when it is removed or replaced.
    /// Gives false to keep the bubble up through "kill-bubbles".
    std::function<bool()> check_before_killing;
};

/// What a character or a tutorial says, inside a host group: it pops in, stays to be read and fades out, and is then
/// left there invisible until it is replaced or removed. Made by `Bubbles::dialog`.
class SpeechBubble : public BubbleBody {
public:
    SpeechBubble(Group& host, Core& core, SoundPlayer& sound, DialogOptions options);

    /// Fades it out now; `onDone` follows.
    void dismiss_dialog();
    /// Takes it away at once, without a callback.
    void remove_bubble() { remove(); }
    /// Keeps it from fading by itself, if it has popped in.
    void cancel_read_timer() { read_timer_.cancel(); }

private:
    void shown_in_full();
    void fade_out(Ms time);
    bool host_touched(const TouchEvent& event);
    void killed();
    void play_sound();
    void release_host();
    void on_removed() override { release_host(); }

    SoundPlayer& sound_;
    DialogOptions options_;
    Weak<Group> host_;
    bool holds_focus_ = false;
    bool dismissed_ = false;  ///< Once it is going, more taps must not start its fade again.
    Handle motion_;
    Handle read_timer_;
};

}  // namespace pellvane
