/*
 * Makes bubbles and finds a host's dialog again by searching the host's children, so no separate
 * record has to be kept in step when a bubble goes.
 */
#include "kit/messages/bubbles.hpp"

#include "engine/engine.hpp"

namespace pellvane {

Ref<SpeechBubble> Bubbles::dialog(Group& host, DialogOptions options) {
    // The old bubble goes first, so that a later search does not come upon it before the new one.
    speechBubbleGroup(host).discard();
    return host.add<SpeechBubble>(core_, sound_, std::move(options));
}

Ref<SimpleBubble> Bubbles::simple_speechbubble(Group& parent, SimpleBubbleOptions options) {
    return parent.add<SimpleBubble>(core_, std::move(options));
}

// Looks at direct children only, not inside nested groups, and returns the first match.
Ref<SpeechBubble> Bubbles::speechBubbleGroup(const Group& host) {
    for (const auto& child : host.children()) {
        if (auto* bubble = dynamic_cast<SpeechBubble*>(child.get())) return bubble;
    }
    return nullptr;
}

void Bubbles::dismiss_dialog(Group& host) {
    if (const auto bubble = speechBubbleGroup(host)) bubble->dismiss_dialog();
}

void Bubbles::remove_bubble(Group& host) {
    if (const auto bubble = speechBubbleGroup(host)) return bubble->remove_bubble();
    host.engine().log.warning("There are no bubble properties to remove from group!");
}

}  // namespace pellvane
