#pragma once

#include "kit/controls/button.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The pause button in the bottom left corner, and the dark screen with the resume button that it brings up.
class PauseControl : public Group {
public:
    /// The pause button itself goes in `room`, where whatever comes up later covers it.
    PauseControl(Group& parent, Kit& kit, Group& room, Callback on_toggle);

    void show_paused(bool paused);

    /// These buttons work while the rest of the kitchen is locked, so they have a blocker of their own.
    InputBlocker blocker;

private:
    void add_button(Group& parent, const std::string& picture, const std::string& button_name);

    Kit& kit_;
    Callback on_toggle_;
    Ref<Group> overlay_;
};

}  // namespace pellvane::kitchen
