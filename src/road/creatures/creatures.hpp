#pragma once

namespace pellvane {

class EntityRegistry;

/// Registers everything that lives or lies on the road, the bosses apart.
void add_creatures(EntityRegistry& registry);

}  // namespace pellvane
