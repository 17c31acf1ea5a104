#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/kinds.hpp"

namespace pellvane::store {

/// The truck or gun that the garages offer after this one; nothing at the top of the ladder.
std::optional<std::string> truck_upgrade(std::string_view truck_id);
std::optional<std::string> gun_upgrade(std::string_view gun_id);

/// The first zone whose garages offer it; nothing for an id that is on no ladder.
std::optional<Zone> truck_zone(std::string_view truck_id);
std::optional<Zone> gun_zone(std::string_view gun_id);

/// What a garage shows beside its shelves on one visit.
struct Showroom {
    std::optional<std::string> truck_on_display;
    bool gun_shelf = false;  ///< It stands empty until the next gun's zone.
    std::optional<std::string> gun_on_display;
};

/// Guns are sold only on phones, and only to the owner of the last truck.
Showroom showroom_for(std::string_view truck_id, std::string_view gun_id, Zone zone, bool on_mobile);

}  // namespace pellvane::store
