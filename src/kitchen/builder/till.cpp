/*
 * Applies a sale or a refund to the pantry, the visit's takings and the fittings together, so that
 * the figures and what the player sees change in one call.
 */
#include "kitchen/builder/till.hpp"

#include "kitchen/builder/money_shows.hpp"

namespace pellvane::kitchen {

void Till::sell(const std::vector<IngredientCounts>& tacos, int price, int tip) {
    for (const IngredientCounts& taco : tacos) pantry_.sell(taco);
    takings_.cashFromTips += tip;
    takings_.cashFromTacos += price;
    if (tip > 0) {
        fittings_.tip_jar->add_tip();
        show_tip(*fittings_.banners, kit_);
    }
    fittings_.cash_register->ring_up(price, *fittings_.effects);
}

void Till::refund(const ComplainerRecord& complaint) {
    // A price of 700 with myAngerPercent at 0.25 gives 525; the cast drops any fraction.
    const int paid = static_cast<int>(complaint.price * (1 - complaint.myAngerPercent));
    for (const IngredientCounts& taco : complaint.tacos) pantry_.take_back(taco);
    takings_.cashFromTips -= complaint.tipAmount;
    takings_.cashFromTacos -= paid;
    // The jar counts tips, so this uses the same test as the sale, which added one only for a tip
    // above zero.
    if (complaint.tipAmount > 0) fittings_.tip_jar->take_back_tip();
    fittings_.cash_register->ring_up(-paid, *fittings_.effects);
    if (paid > 0) show_refund(*fittings_.banners, kit_);
}

}  // namespace pellvane::kitchen
