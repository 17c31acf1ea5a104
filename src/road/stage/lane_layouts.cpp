/*
 * Adds lanes from top to bottom, and that order fixes their numbers: upper border 1 to 3, road 4
 * to 6, lower border 7 to 9. Each floor is tied to its lanes' bits by a shared floor name in the
 * collision filters.
 */
#include "road/stage/lane_layouts.hpp"

#include "core/core.hpp"
#include "road/stage/background.hpp"
#include "road/stage/services.hpp"
#include "road/stage/stage.hpp"

namespace pellvane {

namespace {

using Heights = std::array<double, 3>;

/// A lane whose bits fall to the floor called `floor_name`, and bounce off the truck.
int add_lane(Stage& stage, double y, bool is_roadway, const std::string& floor_name) {
    CollisionFilters& filters = stage.services.core.collision_filter;
    return stage.add_lane(y, is_roadway, filters.create_filter("bit_" + floor_name, {"lane_" + floor_name, "truck"}));
}

// The name must match the one given to add_lane: "lane_top" meets "bit_top" and nothing else.
void add_floor(Stage& stage, int lane, const std::string& floor_name) {
    CollisionFilters& filters = stage.services.core.collision_filter;
    stage.add_lane_collider(lane, filters.create_filter("lane_" + floor_name, {"bit_" + floor_name}));
}

/// Three lanes that share the floor of the lowest.
void add_border(Stage& stage, double edge, const Heights& offsets, const std::string& floor_name) {
    for (const double offset : offsets) add_lane(stage, edge + offset, false, floor_name);
    // Lanes are numbered from 1, so the count is the number of the lane just added. The offsets
    // must therefore end with the lowest lane.
    add_floor(stage, stage.lane_count(), floor_name);
}

void add_lower_border(Stage& stage, const Background& background) {
    add_border(stage, background.current_borders()[1], {11, 33, 57}, "bottom");
}

void add_roadway(Stage& stage, const Heights& baselines) {
    int number = 0;
    for (const double y : baselines) {
        // Gives r1, r2 and r3, so each road lane has a floor that stops only its own bits.
        const std::string floor_name = "r" + std::to_string(++number);
        add_floor(stage, add_lane(stage, y, true, floor_name), floor_name);
    }
}

}  // namespace

void add_road_lanes(Stage& stage, const Background& background) {
    add_border(stage, background.current_borders()[0], {-37, -19, -5}, "top");
    add_roadway(stage, background.current_lanes());
    add_lower_border(stage, background);
}

void add_title_lanes(Stage& stage, const Background& background) {
    add_border(stage, background.current_borders()[0], {-47, -29, -5}, "top");
    // These road lanes get neither a floor nor a bit filter.
    for (const double y : background.current_lanes()) stage.add_lane(y, true);
    add_lower_border(stage, background);
}

void add_town_lanes(Stage& stage, double truck_y) {
    // For a truck at 300 the lanes lie at 224, 300 and 10 px above the screen's bottom. Without
    // borders they are numbered 1 to 3.
    add_roadway(stage, {truck_y - 76, truck_y, stage.services.core.env.H - 10});
}

}  // namespace pellvane
