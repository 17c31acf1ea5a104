#pragma once

#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

struct Answer {
    std::string label;  ///< A string id.
    Callback chosen;    ///< Runs once the alert has begun to close.
};

struct Question {
    std::string text;
    Answer yes{.label = "#yes"};
    Answer no{.label = "#no"};
    std::optional<Answer> third;
};

/// A keeper's question with its buttons, and a shade that closes the room until one of them is chosen.
class KeeperAlert : public Group {
public:
    /// The shade goes into a layer of its own, so that the keeper and his counter stay lit.
    KeeperAlert(Group& parent, Kit& kit, Group& shade_layer, Point keeper, Question question);

    /// What the back key does, as soon as the question is up; the buttons count only once they have faded in.
    void decline() { answer(question_.no); }
    bool open() const { return !answered_; }
    /// Lifts the answers above the box of what they would lie on, as the truck on offer beside the keeper, so that the
    /// two do not read as one. Where the top of the screen leaves no room for that, they stay.
    void keep_answers_off(const Bounds& kept);
    const std::string& text() const { return question_.text; }

    /// Sent before the answer's own callback.
    Signal<> closing;

private:
    void add_buttons(Kit& kit, Point bubble);
    void click(const Answer& chosen);
    void answer(const Answer& chosen);

    Question question_;
    Owned<DisplayObject> shade_;
    Ref<Group> buttons_;
    bool ready_ = false;
    bool answered_ = false;
};

}  // namespace pellvane::store
