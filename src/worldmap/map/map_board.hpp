#pragma once

#include <vector>

#include "engine/display/group.hpp"
#include "worldmap/map/goal_star.hpp"
#include "worldmap/map/map_slider.hpp"
#include "worldmap/map/network_view.hpp"
#include "worldmap/map/quest_marker.hpp"
#include "worldmap/map/road_sign.hpp"

namespace pellvane {

struct WorldmapServices;

/// The map and all that moves with it. It is built around the current city, with its roads open and its signs in view,
/// and its own position is the map's offset.
class MapBoard : public Group {
public:
    /// Alerts and bubbles go into `screen`, which does not move.
    MapBoard(Group& parent, WorldmapServices& services, Group& screen);

    const Ref<Picture> surface;
    const Ref<Group> map_group;
    const Ref<Group> sign_group;
    MapSlider slider{*this, *surface};

    Signal<int> sign_tapped;  ///< With the city.
    Signal<> truck_tapped;
    Signal<> fitted;  ///< The signs stand anew, and the map has come home to them.

    const std::vector<Ref<RoadSign>>& signs() const { return signs_; }
    /// Null when that city has no sign up.
    Ref<RoadSign> sign_of(int city) const;
    /// The city's sign, put up on its node if it has none.
    RoadSign& show_sign(int city);
    GoalStar& star() const { return *star_; }
    /// The countries' painted names and the areas that speak, which lie under all else.
    const DisplayObject& countries() const { return *countries_; }
    const DisplayObject& truck() const { return *truck_; }
    /// The offset that shows the truck and its signs.
    Point home() const { return home_; }
    /// The truck and the signs on the canvas, as they stand with the map at home.
    std::vector<Bounds> at_home() const;
    Bounds truck_at_home() const;
    std::vector<Bounds> signs_at_home() const;
    /// The nearest offset to that one at which the map covers the screen from side to side, where it is wide enough.
    Point within_map(Point offset) const;

    /// Opens the current city's roads, puts up their signs and fits the map to them.
    void show_connections();
    /// Takes the signs down and lets the roads go grey.
    void withdraw_connections();
    /// Builds the truck anew on the current city.
    void create_truck();
    /// Drives the truck down that road, leaving only its destination marked.
    void drive(const Link& road);

private:
    void adjust_map();
    /// The truck and the signs on the canvas, as they would stand with the map at that offset.
    std::vector<Bounds> shown_at(Point offset) const;
    /// Slides the map's home the least that brings the quest marker whole into view, if that keeps the truck and the
    /// signs in view.
    void bring_marker_home();
    /// The size by which a sign stands off its node.
    Size reach_of(const RoadSign& sign) const;
    void show_contraband(Group& screen);

    WorldmapServices& services_;
    World& world_;
    Ref<Group> countries_;
    Ref<NetworkView> network_;
    Ref<GoalStar> star_;
    Ref<DisplayObject> truck_;
    std::vector<Ref<RoadSign>> signs_;
    Ref<QuestMarker> marker_;
    Point home_;
};

}  // namespace pellvane
