#pragma once

#include "core/display/texts.hpp"
#include "engine/display/group.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// The player's cash in the shop's top corner. It starts out above the screen, and follows "hud-update".
class CashDisplay : public Group {
public:
    CashDisplay(Group& parent, Kit& kit);

    /// Also shows the cash now held.
    void slide_in();
    void slide_out();
    /// Grows to twice its size and back, as the cash is paid, keeping all of it on the screen.
    void pop();

private:
    void refresh();
    void slide_to(double target);

    Kit& kit_;
    Ref<ShadowedText> amount_;
    Ref<ShadowedText> dollar_;
    Handle slide_;
};

}  // namespace pellvane::store
