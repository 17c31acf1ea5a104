#pragma once

#include "kitchen/customers/judging.hpp"
#include "kitchen/customers/speaker.hpp"

namespace pellvane::kitchen {

/// The edge of the window that a complainer leans in from. The kitchen's all come from below.
enum class ArrivalSide { from_bottom, from_top, from_left };

/// A botched order that was paid for, and whose buyer will be back.
struct ComplainerRecord {
    const CustomerRecord* customer = nullptr;
    CustomerOrder order;                  ///< Without what was cancelled.
    std::vector<IngredientCounts> tacos;  ///< At least one.
    int price = 0;
    int tipAmount = 0;
    double myAngerPercent = 0;  ///< The share of the price that is not refunded.
    ArrivalSide locationType = ArrivalSide::from_bottom;
};

/// Somebody who has come back about a wrong taco: rises into the window, flushes red, says so, and has a panel show
/// what was missing and what was too much.
class Complainer : public Speaker {
public:
    Complainer(Group& parent, Kit& kit, Group& speech_layer, Point window, const ComplainerRecord& complaint);

    /// Turns down another wrong taco.
    void refuse();
    /// Sinks out of sight and removes itself, and then calls back.
    void dismissComplainer(Callback on_gone);

private:
    void reddenComplainer();
    void complain();

    Point window_;
    Point outwards_;  ///< The way that it came, of length 1.
};

}  // namespace pellvane::kitchen
