#pragma once

#include <optional>

#include "road/stage/entity.hpp"

namespace pellvane {

class Billboard;
class Run;

/// The verge nearest the road on its far side, where signs stand.
inline constexpr int kSignLane = 3;

/// Puts up a sign with the destination's name and, if given, the miles to it. Null if the stage gives none.
Ref<Entity> spawn_road_sign(Run& run, int lane, std::optional<int> miles = {});
/// Puts up a blank billboard. Null if the stage gives none.
Ref<Billboard> spawn_billboard(Run& run, int lane);

}  // namespace pellvane
