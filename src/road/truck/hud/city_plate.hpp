#pragma once

#include "core/display/texts.hpp"
#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"

namespace pellvane {

class World;

/// The current city's name at the top of the screen. A tap shows a fact about the city for a while.
class CityPlate : public Group {
public:
    CityPlate(Group& parent, World& world);

    /// Reads the name again.
    void refresh();
    /// Closes an open fact at once.
    void kill();

private:
    void open_fact();
    /// Where a fact box of that width stands.
    double fact_x(double box_width) const;

    World& world_;
    Ref<Rectangle> plate_;
    Ref<ShadowedText> name_;
    Ref<Group> fact_;
};

}  // namespace pellvane
