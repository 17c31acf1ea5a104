#pragma once

#include "road/stage/services.hpp"
#include "road/truck/hud/hud.hpp"
#include "road/truck/hud_controller.hpp"

namespace pellvane {

/// What the truck layer keeps from scene to scene, and the layers below it. A `Truck` itself needs only `stage`.
struct TruckServices {
    explicit TruckServices(StageServices& below) : stage(below) {}

    StageServices& stage;
    Engine& engine = stage.engine;
    Core& core = stage.core;
    Kit& kit = stage.kit;
    Progress& progress = stage.progress;
    World& world = stage.world;

    Hud hud{stage};
    TruckHudController hud_controller{core, hud};
};

}  // namespace pellvane
