#include "road/bosses/bosses.hpp"

#include "road/bosses/definitions.hpp"

namespace pellvane {

void add_bosses(EntityRegistry& registry) {
    registry.add(bosses::cop_car());
}

}  // namespace pellvane
