#pragma once

#include "kitchen/builder/order_sheet.hpp"

namespace pellvane::kitchen {

/// Where the tickets hang, at the top right: a pile with one for each taco that is still to be made. They slide in one
/// after the other, and fly up as they are torn off.
class OrderRail : public Group {
public:
    OrderRail(Group& parent, Kit& kit);

    /// In place of any that are left. Without `on_cancel` they have no cancel buttons.
    void createOrderSheets(const CustomerOrder& order, const OrderSheet::CancelHandler& on_cancel);
    void tearOffOrderSheet(OrderSheet& sheet);
    /// Tears off all that are left, and gives the time until a moment after they have gone.
    Ms tearOffOrderSheets();
    /// Has a sheet change places with the top one.
    void reorderOrderSheets(OrderSheet& sheet);

    bool orderSheetsAreInFlux() const { return motion_.active(); }
    /// Those not yet torn off, from the top down.
    const std::vector<Ref<OrderSheet>>& pile() const { return pile_; }
    /// The taco being worked on. The pile is not empty.
    OrderSheet& top() const { return *pile_.front(); }

    Signal<> dealt;
    /// The sheets have come to rest, or gone.
    Signal<> settled;

private:
    void deployOrderSheets();
    void send_flying(OrderSheet& sheet, Ms delay);

    Kit& kit_;
    std::vector<Ref<OrderSheet>> pile_;
    Handle motion_;  ///< The one that was started last.
};

}  // namespace pellvane::kitchen
