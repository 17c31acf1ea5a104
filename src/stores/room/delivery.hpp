#pragma once

#include "progress/quests.hpp"
#include "stores/room/room.hpp"

namespace pellvane::store {

/// From a payment to the keeper's question about a package.
inline constexpr Ms QUEST_WAIT = 4000ms;

/// The player carries a package for this city.
bool delivery_due(Quests& quests);

/// The package slides in, the keeper pays and puts it away. The room is busy until then.
void contraband_is_delivered(Room& room);

struct OfferOptions {
    QuestOffer offer;
    Callback on_rise;      ///< As the package starts to come up from behind the counter.
    Callback on_answered;  ///< At a yes or a no.
    Callback on_finished;  ///< When the keeper has had his last word: time to leave.
};

/// After a payment: the keeper brings out a package and asks the player to carry it.
void offer_delivery(Room& room, OfferOptions options);

}  // namespace pellvane::store
