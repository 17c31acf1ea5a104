#pragma once

#include "kitchen/customers/judging.hpp"
#include "kitchen/customers/speaker.hpp"

namespace pellvane::kitchen {

/// A wrong taco that was paid for, and whose buyer will be back.
struct ComplainerRecord {
    const CustomerRecord* customer = nullptr;
    CustomerOrder order;
    IngredientCounts taco;
    int price = 0;
    int tipAmount = 0;
};

/// Somebody who has come back about a wrong taco: rises into the window, flushes red, says so, and has a panel show
/// what was missing and what was too much.
class Complainer : public Speaker {
public:
    Complainer(Group& parent, Kit& kit, Group& speech_layer, Point window, const ComplainerRecord& complaint);

    /// Sinks out of sight and removes itself, and then calls back.
    void dismissComplainer(Callback on_gone);

private:
    void reddenComplainer();
    void complain();

    double window_y_;
};

}  // namespace pellvane::kitchen
