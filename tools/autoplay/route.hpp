#pragma once

#include "world/city.hpp"

namespace pellvane {
class World;
}

namespace pellvane::autoplay {

/// The road to take from the current city: the way to Winnipeg, or a detour for scrap while the truck is not up to what
/// lies ahead.
Link choose_road(World& world);

}  // namespace pellvane::autoplay
