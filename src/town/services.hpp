#pragma once

#include <functional>

#include "engine/motion/scope.hpp"
#include "kit/audio/gender.hpp"
#include "road/truck/services.hpp"

namespace pellvane {

namespace town {
class Visit;
}

/// What the town keeps from visit to visit, and the layers below it. Making one adds the town scene.
struct TownServices {
    explicit TownServices(TruckServices& below);

    TruckServices& truck;
    StageServices& stage = truck.stage;

    /// Null except while the town is shown.
    town::Visit* current = nullptr;
    /// Sent as the town is shown, on an arrival or a return.
    Signal<> entered;
    /// Told, as the town hides, who is left in the street and whether they have just eaten.
    std::function<void(const Crowd& people, bool fed)> on_hide;
    /// Until then, no townsperson reacts to a tap.
    Ms next_tap_reaction{0};

private:
    Scope scope_;
};

}  // namespace pellvane
