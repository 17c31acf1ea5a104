#pragma once

#include <functional>

#include "road/stage/entity.hpp"

// Moves and deaths that several creatures share.

namespace pellvane {

/// Moves the creature into the truck's lane and throws it in an arc onto `target`, out of the reach of collisions.
/// `on_landing` hears whether the truck is still in that lane; if it is not, the player has been told so.
void leap_at(Entity& creature, Point target, std::function<void(bool on_truck)> on_landing);

/// Kills whatever stands in its lane where it breaks out of the ground.
void kill_all_on(const Entity& burrower);

/// Throws its loot and its pieces from the middle of its picture.
void burst_from_picture(const Entity& entity);

/// A puddle that spreads from under the entity and stays on the road.
void splash_pus(const Entity& entity, double scale);

/// An explosion where the entity stands.
void explode_in_lane(const Entity& entity, double scale);

}  // namespace pellvane
