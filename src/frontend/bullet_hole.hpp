#pragma once

#include "engine/display/group.hpp"

namespace pellvane {
struct StageServices;
}

namespace pellvane::frontend {

/// Shoots the screen itself: a hole, with blood unless the gore is off, that fades after a few seconds.
void shootbullet(StageServices& services, Group& parent, Point at);

}  // namespace pellvane::frontend
