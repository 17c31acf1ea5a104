#pragma once

#include "kitchen/builder/board_items.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The sill under the window: the customer's plate, the taco once it is served, and the green strip that invites it.
class Counter : public Group {
public:
    Counter(Group& parent, Kit& kit);

    /// Whether a taco let go at that point is meant for the customer.
    bool in_window_zone(Point point) const;
    bool strip_showing() const { return strip_->isVisible; }
    void show_strip(bool showing) { strip_->isVisible = showing; }

    void placeTacoPlate();
    void takeAwayPlate();
    void putTacoOnCounter(FoldedTaco& taco);

private:
    void flash_strip(double to_alpha);

    Kit& kit_;
    Ref<DisplayObject> strip_;
    Ref<DisplayObject> plate_;
};

}  // namespace pellvane::kitchen
