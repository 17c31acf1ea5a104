#pragma once

#include "kitchen/builder/fittings.hpp"
#include "kitchen/customers/complainer.hpp"

namespace pellvane::kitchen {

/// Moves a visit's money and stock, and has the register and the jar show it.
class Till {
public:
    Till(Kit& kit, Fittings& fittings, Pantry& pantry, KitchenSummary& takings)
        : kit_(kit), fittings_(fittings), pantry_(pantry), takings_(takings) {}

    /// Rings up an order, right or wrong. The wallet is not touched.
    void sell(const std::vector<IngredientCounts>& tacos, int price, int tip);
    /// Undoes the sale.
    void refund(const ComplainerRecord& complaint);

private:
    Kit& kit_;
    Fittings& fittings_;
    Pantry& pantry_;
    KitchenSummary& takings_;
};

}  // namespace pellvane::kitchen
