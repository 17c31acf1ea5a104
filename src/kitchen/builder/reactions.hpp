#pragma once

#include "kitchen/customers/customer_line.hpp"
#include "progress/quests.hpp"

namespace pellvane {
struct Progress;
}

namespace pellvane::kitchen {

// The two little scenes that a well-served customer plays at the window. `overlay` lies above the counter and
// keeps their time; the line must not move until they call back.

/// For a second, the front customer and the one behind marvel at the taco together.
void doCustomersImpressedSequence(CustomerLine& line, Kit& kit, Group& overlay, Callback on_done);

/// The customer looks over both shoulders and asks for a ride. The quest is accepted or declined at the answer, and
/// `on_done` is told which a second later. The question comes up at the front of `room`, over the kitchen's buttons
/// too, so that nothing but its answers can be touched.
void presentQuestToPlayer(LineCustomer& customer, Progress& progress, Group& room, const QuestOffer& offer,
                          std::function<void(bool accepted)> on_done);

}  // namespace pellvane::kitchen
