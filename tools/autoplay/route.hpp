#pragma once

#include "world/city.hpp"

namespace pellvane {
class World;
struct Core;
}  // namespace pellvane

namespace pellvane::autoplay {

/// The road to take from the current city: the way to Winnipeg, or a detour for scrap while the truck is not up to what
/// lies ahead.
Link choose_road(World& world);

/// Whether the gun falls short of the creatures of that zone.
bool outgunned(Core& core, Zone zone);

/// Whether the truck is strong enough for the creatures of that zone.
bool ready_for(Core& core, Zone zone);

}  // namespace pellvane::autoplay
