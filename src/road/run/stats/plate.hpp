#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

/// The paper that statistics and the road's notices are written on, centred, with its two ends outside `width`.
Ref<Group> add_plate(Group& parent, double width);

/// A plate for a line of text that wide, hidden just below the bottom edge. Its origin is the middle of its top edge.
Ref<Group> add_bottom_card(Group& view, double line_width);

}  // namespace pellvane
