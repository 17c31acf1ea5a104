#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/inventory.hpp"
#include "engine/display/group.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

struct StepOptions {
    std::string text;
    Point position;                 ///< Of the bubble.
    std::optional<Point> point_at;  ///< Without it there is no arrow.
    double rotation = 0;            ///< Of the arrow.
    /// Where the arrow would not show whole at its rotation, the rotations to try instead, in order; without them it
    /// comes from the other sides.
    std::vector<double> other_rotations;
    /// At its own rotation, the arrow's tip stands on the point itself, rather than raised to stand on what it shows
    /// from above.
    bool tip_on_point = false;
    /// On the canvas, where what the arrow shows stands, if it is larger than the room kept round the arrow's tip.
    std::optional<Bounds> about;
    /// On the canvas, what the bubble must leave in sight besides, as the goods where the step leaves the whole room
    /// to the player.
    std::vector<Bounds> spared;
    bool persistent = true;  ///< Otherwise the bubble fades like any other.
    /// Nothing but what the arrow shows answers while the step waits, so the bubble may cover the other controls,
    /// and keeps off only the texts.
    bool locks_the_rest = false;
    Callback done;  ///< When the bubble has faded.
};

/// The bubble and the arrow of one step of a tutorial. The bubble moves the least that keeps it on the canvas and off
/// its arrow, what it spares and the texts and controls of `screen` (or its texts alone, for a step that locks the
/// rest); where the screen leaves no such room for it, it wraps its text wider and lower, or narrower and taller, but
/// never taller than it is wide. Removing the group ends the step, and so does the going of a bubble that is not
/// persistent.
Ref<Group> show_tutorial_step(Group& parent, Kit& kit, const StepOptions& options, const DisplayObject& screen);

/// The tutorial whose progress is kept in that record is still to be played in this game.
template <class Record>
bool tutorial_due(Inventory& inv) {
    return inv.is_ftue_enabled() && !inv.ensure<Record>()->completed;
}

}  // namespace pellvane::store
