#pragma once

#include "engine/motion/scope.hpp"
#include "world/city.hpp"

namespace pellvane {

struct StageServices;

/// The clock of a trip across the map. Half-way it hands over to the road scene, and at the end it moves the truck to
/// the destination, which is therefore done behind the road scene and whether or not that is paused. A trip ends with
/// the world that it crosses.
class Journey {
public:
    explicit Journey(StageServices& services);

    /// Sets out from the current city down one of its roads.
    void start(const Link& road);
    bool under_way() const { return arrival_.active(); }

private:
    void hand_over(const Link& road);
    void arrive(int city);
    void leave_townsfolk(int city);

    StageServices& services_;
    Handle arrival_;
    Scope scope_;
};

}  // namespace pellvane
