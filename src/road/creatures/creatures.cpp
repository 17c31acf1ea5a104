/*
 * Hands the registry to one function per creature family, each of which adds its own definitions.
 * A new family has to be called here as well as declared, or this call leaves it out of the
 * registry.
 */
#include "road/creatures/creatures.hpp"

#include "road/creatures/families.hpp"

namespace pellvane {

void add_creatures(EntityRegistry& registry) {
    creatures::add_animals(registry);
    creatures::add_billboard(registry);
    creatures::add_boom_barrel(registry);
    creatures::add_salvage(registry);
    creatures::add_tumbleweed(registry);
    creatures::add_obstacles(registry);
    creatures::add_pit(registry);
    creatures::add_melee_mutants(registry);
    creatures::add_brawlers(registry);
    creatures::add_ant_spawn(registry);
    creatures::add_boom_bear(registry);
    creatures::add_condork(registry);
    creatures::add_frogles(registry);
    creatures::add_mod_cat(registry);
    creatures::add_spiders(registry);
}

}  // namespace pellvane
