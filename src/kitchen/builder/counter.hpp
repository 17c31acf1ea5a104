#pragma once

#include "kitchen/builder/board_items.hpp"
#include "kitchen/builder/constants.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The sill under the window: a plate for each taco ordered, those served so far, and the green strip that invites
/// more.
class Counter : public Group {
public:
    Counter(Group& parent, Kit& kit);

    /// Whether a taco let go at that point is meant for the customer.
    bool in_window_zone(Point point) const;
    bool strip_showing() const { return strip_->isVisible; }
    void show_strip(bool showing) { strip_->isVisible = showing; }

    void placeTacoPlates(std::size_t count);
    void takeAwayPlates();

    /// In the order served.
    const std::vector<Ref<FoldedTaco>>& tacos() const { return tacos_; }
    bool full() const { return tacos_.size() >= maxTacosOnCounter; }
    void putTacoOnCounter(FoldedTaco& taco);
    /// Leaves them to the caller.
    std::vector<Ref<FoldedTaco>> take_tacos() { return std::exchange(tacos_, {}); }

private:
    void flash_strip(double to_alpha);

    Kit& kit_;
    Ref<DisplayObject> strip_;
    Ref<Group> plates_;
    Ref<Group> served_;
    double first_plate_x_ = 0;
    std::vector<Ref<FoldedTaco>> tacos_;
};

}  // namespace pellvane::kitchen
