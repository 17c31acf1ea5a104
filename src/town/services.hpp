#pragma once

#include "engine/motion/scope.hpp"
#include "road/truck/services.hpp"

namespace pellvane {

struct Stores;

namespace town {
class Visit;
}

/// What the town keeps from visit to visit, and the layers below it. Making one adds the town scene.
struct TownServices {
    TownServices(TruckServices& below, Stores& of_stores);

    TruckServices& truck;
    StageServices& stage = truck.stage;
    Stores& stores;

    /// Null except while the town is shown.
    town::Visit* current = nullptr;
    /// Until then, no townsperson reacts to a tap.
    Ms next_tap_reaction{0};

private:
    Scope scope_;
};

}  // namespace pellvane
