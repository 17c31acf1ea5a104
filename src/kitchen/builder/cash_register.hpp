#pragma once

#include "engine/text/text.hpp"
#include "kitchen/builder/summary.hpp"

namespace pellvane::kitchen {

/// The till in the bottom left corner. It shows the visit's sales and tips together, and counts its way to each new
/// total while dollar signs fly in or out.
class CashRegister : public Group {
public:
    /// `takings` must outlive it.
    CashRegister(Group& parent, Kit& kit, const KitchenSummary& takings);

    /// Call once `amount` has been added to the sales; it is negative for a refund. The signs fly in `effects`.
    void ring_up(int amount, Group& effects);
    const std::string& display() const { return moneyText_->text(); }

private:
    void launch_dollar_sign(Group& effects, int place, Callback on_return);
    void release_dollar_sign(Group& effects, int place);
    void count_from(int old_sales);
    void show(int amount);

    Kit& kit_;
    const KitchenSummary& takings_;
    Ref<Text> moneyText_;
    Handle count_;
};

}  // namespace pellvane::kitchen
