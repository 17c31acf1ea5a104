#pragma once

#include "road/run/state_machine.hpp"
#include "road/truck/services.hpp"

namespace pellvane {

/// What the run layer keeps from trip to trip, and the layers below it. Making one adds the road scene.
struct RunServices {
    explicit RunServices(TruckServices& below);
    RunServices(const RunServices&) = delete;

    TruckServices& truck;
    StageServices& stage = truck.stage;

    /// Starts with all states but the encounters, which their own layer adds.
    StateRegistry states;
    /// Null except while the road scene is shown.
    Run* current = nullptr;
};

}  // namespace pellvane
