#include "kitchen/builder/till.hpp"

#include "kitchen/builder/money_shows.hpp"

namespace pellvane::kitchen {

void Till::sell(const IngredientCounts& taco, int price, int tip) {
    pantry_.sell(taco);
    takings_.cashFromTips += tip;
    takings_.cashFromTacos += price;
    if (tip > 0) {
        fittings_.tip_jar->add_tip();
        show_tip(*fittings_.effects, kit_);
    }
    fittings_.cash_register->ring_up(price, *fittings_.effects);
}

void Till::refund(const ComplainerRecord& complaint) {
    pantry_.take_back(complaint.taco);
    takings_.cashFromTips -= complaint.tipAmount;
    takings_.cashFromTacos -= complaint.price;
    if (complaint.tipAmount > 0) fittings_.tip_jar->take_back_tip();
    fittings_.cash_register->ring_up(-complaint.price, *fittings_.effects);
}

}  // namespace pellvane::kitchen
