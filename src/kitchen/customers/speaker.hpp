#pragma once

#include "kit/messages/speech_bubble.hpp"
#include "kitchen/customers/portrait.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// A portrait that talks. It stands outside the truck, but its bubbles are shown in a layer above the counter, where
/// they follow it from side to side.
class Speaker : public Portrait {
public:
    /// Of the text of every bubble at the least, so that a short line is not a thin strip across the window.
    static constexpr double bubble_height = 125;

    Speaker(Group& parent, const CustomerRecord& of, Kit& kit, Group& speech_layer, double speech_y);

    /// In place of any earlier bubble.
    void say(std::string text, Ms read_time = speech_bubble_time);
    /// The same with any options; the bubble is kept from sticking out of the top of the screen.
    Ref<SpeechBubble> open_bubble(DialogOptions options);
    void fall_silent();

protected:
    Kit& kit_;

private:
    void on_removed() override { bubble_host_->remove(); }

    Ref<Group> bubble_host_;
};

}  // namespace pellvane::kitchen
