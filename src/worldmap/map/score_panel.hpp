#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

struct Kit;

/// The game's score, on the bottom edge of the screen.
class ScorePanel : public Group {
public:
    ScorePanel(Group& parent, Kit& kit);

private:
    void rebuild();

    Kit& kit_;
};

}  // namespace pellvane
