#pragma once

#include "engine/display/group.hpp"
#include "kitchen/customers/judging.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::kitchen {

/// Names what a wrong taco lacked and what it had too much of. It comes up from the bottom of the screen, stays a few
/// seconds and removes itself.
class LeftoversPanel : public Group {
public:
    LeftoversPanel(Group& parent, Kit& kit, const IngredientCounts& leftovers);

private:
    void come_and_go(double screen_height);
};

}  // namespace pellvane::kitchen
