#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

class MapBoard;
struct Kit;

/// The game's score, on the bottom edge of the screen. It pales while a road sign lies under it.
class ScorePanel : public Group {
public:
    ScorePanel(Group& parent, Kit& kit, const MapBoard& board);

private:
    void rebuild();

    Kit& kit_;
};

}  // namespace pellvane
