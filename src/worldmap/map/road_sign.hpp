#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

class World;

/// The green sign of a city that the truck can drive to: its name, what waits there and the gas that the trip takes.
/// It is named "sign-" and the city's index, and fades in as it is made.
class RoadSign : public Group {
public:
    RoadSign(Group& parent, World& world, int of_city, int for_gas);

    const int city;
    const int gas;
    const bool dead_town;

    Size plate_size() const { return plate_size_; }
    /// Marks it as the one chosen.
    void swell();

private:
    /// From the left edge of the icons' row to the right edge of the last icon.
    double icons_width(World& world) const;
    void add_icons(World& world, double left);
    Ref<Text> add_gas(World& world);
    /// Parts the name and the gas by what their letters reach, each moving as far.
    static void keep_rows_apart(Text& name, Text& cost);

    Size plate_size_;
};

}  // namespace pellvane
