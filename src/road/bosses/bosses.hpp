#pragma once

namespace pellvane {

class EntityRegistry;

/// Registers the bosses, the two enemy vehicles and all that comes with them.
void add_bosses(EntityRegistry& registry);

}  // namespace pellvane
