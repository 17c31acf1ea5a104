#pragma once

#include <vector>

#include "core/item_definition.hpp"

// The contents of the catalogue. Everyone else reads them through `catalogue()`.

namespace pellvane {

using ItemRows = std::vector<ItemDefinition>;

/// Meats, toppings, the tortilla and the recipes.
void add_kitchen_rows(ItemRows& rows);
/// Truck parts, other goods and the trucks on display.
void add_garage_rows(ItemRows& rows);
/// Resources, the golden fan and the special records.
void add_general_rows(ItemRows& rows);

}  // namespace pellvane
