#pragma once

#include "engine/display/group.hpp"

namespace pellvane {
struct Progress;
}

namespace pellvane::kitchen {

/// Shows what the truck is smuggling, if anything: a package in the corner, or most times a fugitive who peeks over the
/// work top at `hiding_x` and ducks out of sight.
void add_quest_props(Group& room, Progress& progress, double hiding_x);

}  // namespace pellvane::kitchen
