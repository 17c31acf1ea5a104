#pragma once

// Each file of this folder keeps the records of its creatures beside their behaviour, and registers them through one of
// these.

namespace pellvane {

class EntityRegistry;

namespace creatures {

void add_animals(EntityRegistry& registry);

void add_billboard(EntityRegistry& registry);
void add_boom_barrel(EntityRegistry& registry);
void add_salvage(EntityRegistry& registry);
void add_tumbleweed(EntityRegistry& registry);

void add_obstacles(EntityRegistry& registry);
void add_pit(EntityRegistry& registry);

void add_melee_mutants(EntityRegistry& registry);
void add_brawlers(EntityRegistry& registry);
void add_ant_spawn(EntityRegistry& registry);
void add_boom_bear(EntityRegistry& registry);
void add_condork(EntityRegistry& registry);
void add_frogles(EntityRegistry& registry);
void add_mod_cat(EntityRegistry& registry);
void add_spiders(EntityRegistry& registry);

}  // namespace creatures

}  // namespace pellvane
