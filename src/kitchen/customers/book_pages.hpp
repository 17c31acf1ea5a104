#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/item_definition.hpp"
#include "engine/display/group.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

using ItemList = std::vector<const ItemDefinition*>;
/// How many of an ingredient the player has.
using AmountOf = std::function<int(const std::string& id)>;

/// In the order of their names in the current language.
ItemList by_display_name(const Kit& kit, ItemList items);

/// An empty clipping container of a page's size, to show it in while it is bent.
Ref<Container> createTwoAndHalfDPage(Group& parent, const DisplayObject& page);

/// Writes the pages of the recipe book. A page's origin is the middle of its title.
class PageWriter {
public:
    PageWriter(Kit& kit, AmountOf amount_of) : kit_(kit), amount_of_(std::move(amount_of)) {}

    void buildMeatPage(Group& page) const;
    void buildCondimentPage(Group& page) const;
    /// The picture of a new recipe dances.
    void buildRecipePage(Group& page, const ItemDefinition& recipe, bool is_new) const;

private:
    struct Columns {
        double top;
        Size cell;
        std::size_t left_rows;    ///< What does not fit goes in a second column...
        double right_row_height;  ///< ...whose rows are this high.
        bool centred = false;     ///< There is only one column, in the middle.
        bool amounts = true;
    };

    void add_title(Group& page, const std::string& string_id, double max_width) const;
    void add_picture(Group& page, const ItemDefinition& recipe, bool is_new) const;
    void add_rows(Group& page, const ItemList& items, const Columns& columns) const;
    void addIngredientRow(Group& row, const ItemDefinition& item, Size cell, bool with_amount) const;

    Kit& kit_;
    AmountOf amount_of_;
};

}  // namespace pellvane::kitchen
