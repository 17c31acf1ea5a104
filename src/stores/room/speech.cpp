/*
 * Shows a keeper's lines as dialog bubbles and remembers how urgent the current one is. A line
 * below that priority is refused by say but not by interrupt; the level falls back to 1 when a
 * bubble is done or KillBubbles arrives.
 */
#include "stores/room/speech.hpp"

#include "core/core.hpp"

namespace pellvane::store {

Speech::Speech(Group& parent, Kit& kit) : Group(parent), kit_(kit) {
    kit.core.messages.add_message<msg::KillBubbles>(*this, [this] { priority_ = 1; });
}

Ref<SpeechBubble> Speech::say(const std::string& text, const LineOptions& options) {
    if (options.priority < priority_) return nullptr;
    kit_.core.messages.send_message<msg::KillBubbles>();
    auto bubble = interrupt(text, options);
    // Set last, because both the KillBubbles message and interrupt put it back to 1. After a line
    // of priority 2, one of 1 is refused and another 2 replaces it.
    priority_ = options.priority;
    return bubble;
}

Ref<SpeechBubble> Speech::interrupt(DialogOptions dialog) {
    priority_ = 1;
    dialog.onDone = [this] { priority_ = 1; };
    return kit_.ui.dialog(*this, std::move(dialog));
}

// At a width of 300 the middle moves from 270 to 220, so the left edge stays at 70.
Ref<SpeechBubble> Speech::interrupt(const std::string& text, const LineOptions& options) {
    // A narrower bubble keeps its tail by the keeper's head.
    const Point position = kBubbleOffset - Point{(kBubbleWidth - options.width) / 2, 0};
    return interrupt(DialogOptions{.speechText = text,
                                   .position = position,
                                   .width = options.width,
                                   .fontSize = kBubbleFontSize,
                                   .dismissible = true,
                                   .eat_clicks = true,
                                   .customReadTime = options.read_time});
}

std::string Speech::text() const {
    const auto bubble = Bubbles::speechBubbleGroup(*this);
    return bubble && bubble->alpha > 0 ? bubble->bubbleText->text() : "";
}

}  // namespace pellvane::store
