#pragma once

#include "kitchen/builder/tray.hpp"

namespace pellvane::kitchen {

/// All the trays: the shelf of seven toppings, and in the bottom right corner the meats that the order needs.
class Shelves : public Group {
public:
    Shelves(Group& parent, const Core& core, Pantry& pantry);

    /// Turns the shelf's page: forward for 1, back for -1. All seven toppings fit on the first, so no control does.
    void refreshTraysFromIndex(int direction);
    /// Slides out the trays of those meats that are stocked, unless they are the ones already there.
    void bringOutCustomerMeatTrays(std::vector<std::string> meats);

    /// The toppings from left to right, then the meats. A topping that is not stocked has a bare pot and no tray.
    const std::vector<Ref<Tray>>& trays() const { return trays_; }
    /// No meat trays are on their way in or out.
    bool still() const { return !changing_.active(); }
    /// Null when that ingredient has no tray out.
    Ref<Tray> getIngredientFromBoxedList(const std::string& id) const;
    /// The frontmost tray there that has something in it; null if there is none.
    Ref<Tray> full_tray_at(Point point) const;
    /// Whether a dragged item with that box counts as being over a tray.
    bool is_over_a_tray(const Bounds& item) const;
    /// Where an ingredient flies to be put away: its tray, or off the screen when that is not out.
    Point home_of(const std::string& id, double item_width) const;

private:
    void build_shelf();
    void retire_trays_of(const Group& row);
    void build_meat_trays();
    void slide_meat_trays_away();
    /// The screen's right edge, past which the meat trays come and go; beyond the room's own where it stands smaller.
    double offstage_x() const;

    const Core& core_;
    Pantry& pantry_;
    std::vector<Ref<Tray>> trays_;
    int first_topping_ = 0;
    Ref<Group> shelf_;
    Handle paging_;
    std::vector<std::string> meats_;
    Ref<Group> meat_group_;
    Handle changing_;
};

}  // namespace pellvane::kitchen
