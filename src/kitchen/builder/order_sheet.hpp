#pragma once

#include "kitchen/builder/board_items.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The ticket for one order: the recipe's name, price and picture, a "+" line of extras and a "-" line of holds. Its
/// origin is its top left corner.
class OrderSheet : public Group {
public:
    /// Without `on_cancel` it has no cancel button.
    OrderSheet(Group& parent, Kit& kit, const CustomerOrder& order, Callback on_cancel);

    /// Lights the picture, and each extra and hold, in green or red by how the folded taco matches.
    void show_clues(const FoldedTaco& taco);
    void hide_clues();

private:
    void add_heading(Kit& kit);
    void add_picture_of_taco();
    /// Gives the line's height.
    double add_line(const std::string& mark, const std::set<std::string>& ingredients, double top);
    void add_cancel_button(Kit& kit, Callback on_cancel);

    CustomerOrder order_;
    Size paper_;
    Ref<OutlinedObject> tacoIcon_;
    std::map<std::string, Ref<OutlinedObject>> icons_;
};

/// Where the tickets hang, at the top right: each slides in, and is torn off when its customer has been dealt with.
class OrderRail : public Group {
public:
    OrderRail(Group& parent, Kit& kit);

    void createOrderSheet(const CustomerOrder& order, Callback on_cancel);
    /// Does nothing if the sheet is on its way already.
    void tearOffOrderSheet();
    /// The same, and calls back a moment after a sheet torn off now would be gone.
    void tearOffOrderSheet(Callback on_done);
    bool orderSheetsAreInFlux() const { return motion_.active(); }
    /// The latest sheet, which is harmless to use once it has gone.
    OrderSheet& sheet() const { return *sheet_; }

    Signal<> dealt;
    /// A sheet has slid in or flown off.
    Signal<> settled;

private:
    Kit& kit_;
    Ref<OrderSheet> sheet_;
    Handle motion_;
    bool torn_ = false;
};

}  // namespace pellvane::kitchen
