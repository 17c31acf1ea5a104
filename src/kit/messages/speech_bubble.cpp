/*
 * Runs a bubble through pop-in, reading time and fade. `motion_` holds whichever tween is current,
 * and `read_timer_` links the pop-in to the fade. Touches on the host and the kill message can cut
 * this short through `dismiss_dialog`, which `dismissed_` limits to one run.
 */
#include "kit/messages/speech_bubble.hpp"

#include "core/core.hpp"
#include "kit/audio/sound_player.hpp"

namespace pellvane {
namespace {

constexpr Ms kReadFade = 700ms;
constexpr Ms kDismissFade = 300ms;
constexpr double kFadedScale = 0.7;

}  // namespace

// The base reads `options` before they are moved into `options_`, so the body must use the member.
SpeechBubble::SpeechBubble(Group& host, Core& core, SoundPlayer& sound, DialogOptions options)
    : BubbleBody(host, options.speechText, options.width, options.fontSize, options.height),
      sound_(sound),
      options_(std::move(options)),
      host_(&host) {
    // Taken away rather than hidden, so that the bubble's box is only what shows.
    if (options_.notail) tail->remove();
    set_position(options_.position);
    listen(host.touched(), [this](const TouchEvent& event) { return host_touched(event); });
    core.messages.add_message<msg::KillBubbles>(*this, [this] { killed(); });
    motion_ = pop_in([this] { shown_in_full(); });
    if (!options_.nosound) sound_.play_unless_heard(options_.sound);
}

void SpeechBubble::dismiss_dialog() {
    if (std::exchange(dismissed_, true)) return;
    engine().log.info("Dismiss Bubble");
    read_timer_.cancel();
    // Cancelling a pop-in also keeps `shown_in_full` from starting a read timer later. A slow fade
    // under way is replaced by the quicker one.
    motion_.cancel();
    // One that has already faded out needs no second fade.
    if (alpha > 0) fade_out(kDismissFade);
}

void SpeechBubble::shown_in_full() {
    // Reading time counts from the end of the pop-in, not from construction.
    if (!options_.persistent) read_timer_ = after(options_.customReadTime, [this] { fade_out(kReadFade); });
    if (options_.onShown) options_.onShown();
}

void SpeechBubble::fade_out(Ms time) {
    motion_ = tween({.scale = kFadedScale, .alpha = 0, .time = time, .easing = ease::out_circ, .on_complete = [this] {
                         if (const Callback done = std::exchange(options_.onDone, nullptr)) done();
                     }});
}

bool SpeechBubble::host_touched(const TouchEvent& event) {
    if (event.began() && options_.dismissible && !dismissed_) {
        dismiss_dialog();
        play_sound();
    }
    // Without `eat_clicks` the touch is left unclaimed, even if it has just dismissed the bubble.
    if (!options_.eat_clicks) return false;
    if (event.began()) {
        // Focus is held until the touch is over, or until the bubble is removed midway, when
        // `on_removed` releases it.
        engine().input.set_focus(*host_);
        holds_focus_ = true;
    }
    if (event.over()) release_host();
    return true;
}

void SpeechBubble::killed() {
    if (options_.check_before_killing && !options_.check_before_killing()) return;
    engine().log.info("Killing bubble " + (host_ ? host_->name : "") + "( " + bubbleText->text() + " )");
    dismiss_dialog();
}

void SpeechBubble::play_sound() {
    if (!options_.nosound) sound_.play(options_.sound);
}

void SpeechBubble::release_host() {
    // Clearing the flag first makes repeated calls harmless, and the host may already be gone.
    if (std::exchange(holds_focus_, false) && host_) engine().input.release_focus(*host_);
}

}  // namespace pellvane
