#pragma once

#include "engine/display/group.hpp"

namespace pellvane {
struct Progress;
}

namespace pellvane::kitchen {

/// Shows what the truck is smuggling, if anything: a package in the corner of `background`, or most times a fugitive
/// who peeks up in `foreground` at `hiding_x` and ducks out of sight.
void add_quest_props(Group& background, Group& foreground, Progress& progress, double hiding_x);

}  // namespace pellvane::kitchen
