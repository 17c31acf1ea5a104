#pragma once

namespace pellvane {
struct Core;
}  // namespace pellvane

namespace pellvane::autoplay {

/// The health and armour that the truck loses to the devil son while its gun and rockets wear the son down, from its
/// hatching, with a margin, if the truck brings that many more rockets.
int toll_of_the_last_boss(Core& core, int more_rockets = 0);

}  // namespace pellvane::autoplay
