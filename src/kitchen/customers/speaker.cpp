/*
 * Gives a portrait speech bubbles that hang in a separate layer. Their host is not a child of the
 * portrait, so the portrait's x is copied to it on each frame, and it has to be removed along with
 * the portrait.
 */
#include "kitchen/customers/speaker.hpp"

#include <algorithm>

#include "kit/kit.hpp"

namespace pellvane::kitchen {

Speaker::Speaker(Group& parent, const CustomerRecord& of, Kit& kit, Group& speech_layer, double speech_y)
    : Portrait(parent, of), kit_(kit), bubble_host_(speech_layer.add_group({.y = speech_y})) {
    each_frame([this] { bubble_host_->x = x; });
}

void Speaker::say(std::string text, Ms read_time) {
    open_bubble({.speechText = std::move(text),
                 .position = {250, -40},
                 .width = 300,
                 .height = bubble_height,
                 .fontSize = 30,
                 .customReadTime = read_time});
}

Ref<SpeechBubble> Speaker::open_bubble(DialogOptions options) {
    bubble_host_->x = x;
    // With the host at y 200, a bubble at -40 whose own top is at -180 would reach 20 above the
    // screen; it is moved to -20, which puts its top at 0.
    const auto bubble = kit_.ui.dialog(*bubble_host_, std::move(options));
    // Pushed down by as much as its top would stand above the screen.
    bubble->y = std::max(bubble->y, -bubble->local_bounds().yMin - bubble_host_->y);
    return bubble;
}

void Speaker::fall_silent() {
    kit_.ui.dismiss_dialog(*bubble_host_);
}

}  // namespace pellvane::kitchen
