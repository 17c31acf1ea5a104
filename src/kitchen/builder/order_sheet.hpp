#pragma once

#include "kitchen/builder/board_items.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// The ticket for one taco: the recipe's name, price and picture, a "+" line of extras and a "-" line of holds. Its
/// origin is its top left corner.
class OrderSheet : public Group {
public:
    using CancelHandler = std::function<void(OrderSheet& sheet)>;

    /// Without `on_cancel` it has no cancel button.
    OrderSheet(Group& parent, Kit& kit, const OrderedTaco& of, const CancelHandler& on_cancel);

    const OrderedTaco order;

    /// Lights the picture, and each extra and hold, in green or red by how the folded taco matches.
    void show_clues(const FoldedTaco& taco);
    void hide_clues();

private:
    void add_heading(Kit& kit);
    void add_picture_of_taco();
    /// Gives the line's height.
    double add_line(const std::string& mark, const std::set<std::string>& ingredients, double top);
    void add_cancel_button(Kit& kit, const CancelHandler& on_cancel);

    Size paper_;
    Ref<OutlinedObject> tacoIcon_;
    std::map<std::string, Ref<OutlinedObject>> icons_;
};

}  // namespace pellvane::kitchen
