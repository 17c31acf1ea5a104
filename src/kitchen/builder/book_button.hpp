#pragma once

#include "core/display/outlined_object.hpp"
#include "kit/controls/button.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The closed recipe book that stands at the right edge. It dances in a blue outline while it holds unseen recipes.
class BookButton : public Group {
public:
    BookButton(Group& parent, Kit& kit);

    /// Shades it and takes its outline off, for good.
    void disable();
    void updateRecipeBookState();
    /// Has the outline fade out and in, until the button next comes to rest.
    void makeRecipeBookButtonGlow() { picture_->pulse_outlined_object({.alpha = 0, .time = 2000ms}); }

    Signal<> pressed;

private:
    Kit& kit_;
    Ref<OutlinedObject> picture_;
    Ref<Button> button_;
    bool dancing_ = false;
};

}  // namespace pellvane::kitchen
