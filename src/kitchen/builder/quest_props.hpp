#pragma once

#include "engine/display/group.hpp"

namespace pellvane {
struct Progress;
}

namespace pellvane::kitchen {

/// Shows what the truck is smuggling, if anything: a package in the corner of `room`, or most times a fugitive who
/// peeks up at `hiding_x`, from behind whatever is added to `room` later, and ducks out of sight.
void add_quest_props(Group& room, Progress& progress, double hiding_x);

}  // namespace pellvane::kitchen
