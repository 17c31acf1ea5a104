/*
 * Counts ingredients twice, once for what lies in the trays and once for what will be written
 * back, starting both from the inventory's whole counts. Selling lowers just the totals, while
 * taking a taco back raises both counts. The inventory keeps its old figures until
 * saveOffIngredientChanges.
 */
#include "kitchen/builder/pantry.hpp"

#include <algorithm>

#include "core/inventory.hpp"

namespace pellvane::kitchen {

Pantry::Pantry(Inventory& inv) : inv_(inv) {
    for (const ItemType type : {ItemType::toppings, ItemType::ingredients}) {
        for (const auto& item : inv.getAllItemsFromItemType(type)) {
            const int count = inv.getWholeCount(item->data.id);
            stock_[item->data.id] = {.in_tray = count, .total = count};
        }
    }
}

bool Pantry::lacks_something_for(const CustomerOrder& order) const {
    // Goes by the totals, so an ingredient that is out of its tray but not yet sold still counts
    // as held.
    return std::ranges::any_of(order.ingredients(), [this](const std::string& id) { return total(id) <= 0; });
}

void Pantry::updateTrayCount(const std::string& id, int delta) {
    // Indexing an unknown id would create an entry for it, and stocks() would then report it as
    // held.
    if (!stocks(id)) return;
    stock_[id].in_tray += delta;
    trays_changed.emit();
}

void Pantry::sell(const IngredientCounts& taco) {
    add_to_totals(taco, -1);
}

void Pantry::take_back(const IngredientCounts& taco) {
    add_to_totals(taco, 1);
    for (const auto& [id, count] : taco) updateTrayCount(id, count);
}

void Pantry::add_to_totals(const IngredientCounts& taco, int sign) {
    for (const auto& [id, count] : taco) {
        if (stocks(id)) stock_[id].total += sign * count;
    }
}

void Pantry::saveOffIngredientChanges() {
    for (const auto& [id, stock] : stock_) {
        if (stock.total > 0) {
            inv_.setItemCount(id, stock.total);
        } else {
            inv_.removeItem(id);
        }
    }
    inv_.write();
}

}  // namespace pellvane::kitchen
