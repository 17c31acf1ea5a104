#pragma once

#include <array>

// The lanes of the three screens that have a stage, with their floors and collision filters.

namespace pellvane {

class Background;
class Stage;

/// The lanes of the road and the title.
inline constexpr std::array kRoadLanes{4, 5, 6};
inline constexpr std::array kBorderLanes{1, 2, 3, 7, 8, 9};

void add_road_lanes(Stage& stage, const Background& background);
void add_title_lanes(Stage& stage, const Background& background);
/// Three lanes, the middle one at `truck_y`.
void add_town_lanes(Stage& stage, double truck_y);

}  // namespace pellvane
