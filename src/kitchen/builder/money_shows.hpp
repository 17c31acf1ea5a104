#pragma once

#include "engine/display/group.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

// Flourishes over the whole kitchen. They clear themselves away; `parent` must lie at the canvas's origin.

/// A big green thank-you, while bills fly from the customer into the jar.
void show_tip(Group& parent, Kit& kit);
/// The word for a refund slams onto the screen, and then falls off it letter by letter.
void show_refund(Group& parent, Kit& kit);

}  // namespace pellvane::kitchen
