/*
 * Builds the particle emitters for the road and the towns' scenery. Named effects go through
 * get_particle_only, which loads the file with add_particles and then names and tags the emitter.
 * A town's fires also depend on placement_in, which remembers its tosses under the town's name.
 */
#include "road/stage/effects.hpp"

#include <fmt/format.h>

#include "core/core.hpp"

namespace pellvane {

Ref<Emitter> add_particles(Core& core, Group& parent, const std::string& path, Point at) {
    const EmitterParams* params = core.particleDesigner.loadParams(path);
    return parent.add_emitter(params ? *params : EmitterParams{}, {.at = at});
}

Ref<Emitter> Effects::get_particle_only(Group& parent, std::string_view name, Point at) {
    const Ref<Emitter> emitter = add_particles(core_, parent, fmt::format("_gfx/effects/{}.pex", name), at);
    emitter->name = name;
    emitter->tag = "particle_effect";
    return emitter;
}

Ref<Group> Effects::truck_fire(Group& parent, Point at) {
    const Ref<Group> fire = parent.add_group({.at = at});
    get_particle_only(*fire, "truck-smoke", {0, -20});
    get_particle_only(*fire, "truck-fire");
    return fire;
}

Ref<Group> Effects::start_effects(Group& parent, const TownFireSite& town) {
    const Ref<Group> fires = parent.add_group();
    // Offsets count from XC and the town's basey, so a negative y lies above that line.
    const auto light = [&](Point offset) {
        return get_particle_only(*fires, "fire-small", Point{core_.env.XC, town.basey} + offset);
    };
    const FirePlacement& placement = placement_in(town);
    if (placement.fire_tire) light({-448, -40});
    if (placement.fire_dumpster1) light({-308, -75});
    if (placement.fire_dumpster2) light({518, -75});
    // The new name replaces the "fire-small" that get_particle_only has just given it.
    if (placement.fire_store) light({170 + core_.rnd(227), -220})->name = kStoreFire;
    return fires;
}

// try_emplace adds a record only for a name not seen before, so a town's tosses happen once. A
// std::map does not move its entries, so the reference stays good when other towns are added.
const Effects::FirePlacement& Effects::placement_in(const TownFireSite& town) {
    const auto [entry, first_visit] = fire_placement_.try_emplace(town.name);
    const auto toss = [&] { return core_.rnd(50) > 25; };
    if (first_visit) {
        entry->second = {.fire_tire = toss(), .fire_dumpster1 = toss(), .fire_dumpster2 = toss(), .fire_store = toss()};
    }
    // A new game has other shops under the same names.
    entry->second.fire_store &= town.has_shop;
    return entry->second;
}

void drift_away(DisplayObject& effect) {
    effect.tween({.x = -100, .delta = true, .time = 425ms, .on_complete = [&effect] { effect.remove(); }});
}

}  // namespace pellvane
