#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "world/city.hpp"

namespace pellvane {

class World;

/// Where a city lies on the enlarged map.
inline Point map_position(const CityRecord& city) {
    return city.xy * map_scale_factor;
}

/// The roads and the nodes of all that has been uncovered.
class NetworkView : public Group {
public:
    NetworkView(Group& parent, World& world);

    /// Draws the world as it stands, with the current city's neighbours flashing.
    void redraw();
    /// Fades the current city's roads to grey and stops the flashing.
    void withdraw();
    /// The same as the truck leaves: only the open road taken lingers, and its end goes on flashing.
    void depart_for(int city);

private:
    struct Road {
        int to;
        Ref<Group> grey;  ///< The road as driven.
        Ref<Group> open;
    };
    struct Node {
        Ref<Picture> dot;
        Ref<Picture> highlight;
    };

    Road add_road(const CityRecord& from, const Link& link);
    Color open_road_color(const CityRecord& to) const;
    void add_node(const CityRecord& city);
    void flash_location(int city);
    void flash_stop(int city);

    World& world_;
    std::vector<Road> roads_out_;  ///< Those of the current city.
    std::map<int, Node> nodes_;
};

}  // namespace pellvane
