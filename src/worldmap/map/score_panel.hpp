#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

class MapBoard;
struct Kit;

/// The game's score, on the bottom edge of the screen. It stands in the middle, or the least way aside that leaves the
/// truck, the road signs and the screen's controls clear, smaller where it must, and pales while a road sign lies under
/// it.
class ScorePanel : public Group {
public:
    /// The controls that it keeps clear of lie in `screen`.
    ScorePanel(Group& parent, Kit& kit, MapBoard& board, const Group& screen);

    /// Goes down off the screen, as the heads-up display goes up, making way for the sign of a trip.
    void step_down();

private:
    void rebuild();
    void stand_clear();

    Kit& kit_;
    const MapBoard& board_;
    const Group& screen_;
};

}  // namespace pellvane
