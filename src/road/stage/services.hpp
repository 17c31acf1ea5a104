#pragma once

#include "road/stage/effects.hpp"
#include "road/stage/entity_definition.hpp"
#include "road/stage/weather.hpp"

namespace pellvane {

class Stage;
struct Core;
struct Kit;
struct Progress;
class World;

/// What the stage layer keeps from scene to scene, and the layers below it.
struct StageServices {
    StageServices(Core& of_core, Kit& of_kit, Progress& of_progress, World& of_world);

    /// Makes the stage `current` until it is removed. Null, and logged, while there is another.
    Ref<Stage> new_stage(Group& parent);

    Engine& engine;
    Core& core;
    Kit& kit;
    Progress& progress;
    World& world;

    EntityRegistry definitions;
    Effects effects;
    WeatherService weather;
    Weak<Stage> current;
    /// Until then, a tap on a background monster gets no answer.
    Ms next_monster_call{0};
};

}  // namespace pellvane
