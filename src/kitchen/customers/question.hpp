#pragma once

#include "kit/controls/widget_button.hpp"
#include "kitchen/customers/speaker.hpp"

namespace pellvane::kitchen {

/// A customer's yes-or-no question. Nothing beneath it can be touched until it has been answered; then it fades and
/// removes itself.
class Question : public Group {
public:
    using Answer = std::function<void(bool accepted)>;

    Question(Group& parent, Kit& kit, Speaker& asker, std::string text, Answer on_answer);

private:
    void add_button(Kit& kit, bool accepts);
    /// Moves the answers apart, each as far, where their words are too long for the room between them.
    void keep_answers_apart();
    void answer(bool accepted);

    Answer on_answer_;
    Ref<SpeechBubble> bubble_;
    Ref<DisplayObject> shield_;
    Ref<WidgetButton> yes_;
    Ref<WidgetButton> no_;
    bool listening_ = false;
};

}  // namespace pellvane::kitchen
