/*
 * Draws the roads and city nodes of the map and animates them when the player leaves. redraw()
 * rebuilds the picture from the World's city records and fills roads_out_ and nodes_; withdraw()
 * and depart_for() work on what it stored there, so without it they find nothing to change. A road
 * has two groups, one for its driven look and one for its open look, and changing between them is
 * a matter of showing, hiding or fading a group rather than drawing again.
 */
#include "worldmap/map/network_view.hpp"

#include "core/core.hpp"
#include "road/truck/current_truck.hpp"
#include "stores/stock/ladders.hpp"
#include "world/world.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane {
namespace {

// Roads are drawn in the colours of the pictures around them. A road already driven is a dark highway with a pale
// dashed middle line; an open road is a bright band with a dark edge, green, or yellow and red where it is dangerous.
constexpr Color kDrivenRoad = Color::bytes(85, 68, 79);         // ash 2
constexpr Color kDrivenRoadLine = Color::bytes(203, 187, 168);  // ash 5
constexpr Color kOpenRoadEdge = Color::bytes(29, 59, 56);       // green 1
constexpr Color kRoadGreen = Color::bytes(142, 203, 69);        // green 4
constexpr Color kRoadYellow = Color::bytes(255, 208, 69);       // gold 4
constexpr Color kRoadRed = Color::bytes(238, 99, 64);           // red 4
constexpr double kDrivenRoadWidth = 6;
constexpr double kDrivenRoadLineWidth = 2;
constexpr double kDashLength = 6;
constexpr double kDashGap = 8;
constexpr double kOpenRoadEdgeWidth = 8;
constexpr double kOpenRoadWidth = 4;
constexpr Ms kRoadFade = 500ms;

constexpr char kCurrentNode[] = "PVLN_Map_Node.png";
constexpr char kGreyNode[] = "PVLN_Map_Node_InActive.png";
constexpr char kNodeHighlight[] = "PVLN_Map_Node_Active.png";
constexpr double kNodeScale = 0.75;
constexpr Ms kFlashFade = 500ms;
constexpr int kLongestFlashDelay = 2000;

Ref<Line> add_stroke(Group& parent, const std::vector<Point>& ends, double width, Color color) {
    const auto line = parent.add_line(ends, {.fill = color});
    line->strokeWidth = width;
    return line;
}

/// The dashes are laid out from the middle of the road, so that both ends of it look alike.
void add_dashes(Group& parent, Point from, Point to, double width, Color color) {
    const double length = (to - from).length();
    // Also keeps a length of zero, when both ends coincide, out of the division below.
    if (length < kDashLength) return;
    const Point along = (to - from) / length;
    const double pitch = kDashLength + kDashGap;
    // Rounded down, so that no dash sticks out past the road's ends. On a road 62 long, (31 - 3) /
    // 14 gives 2 pairs and thus five dashes; the outer ones are centred 28 from the middle and
    // stop at 31, exactly at the ends.
    const int pairs = static_cast<int>((length / 2 - kDashLength / 2) / pitch);
    const Point middle = (from + to) / 2;
    for (int i = -pairs; i <= pairs; ++i) {
        const Point centre = middle + along * (i * pitch);
        add_stroke(parent, {centre - along * (kDashLength / 2), centre + along * (kDashLength / 2)}, width, color);
    }
}

// Fades to the given alpha, then calls itself with the opposite one, so the highlight pulses until
// its tweens are cancelled. The delay applies to the first fade alone.
void flash(Picture& highlight, double to_alpha, Ms delay = 0ms) {
    highlight.tween({.alpha = to_alpha,
                     .time = kFlashFade,
                     .delay = delay,
                     .easing = ease::in_sine,
                     .on_complete = [&highlight, to_alpha] { flash(highlight, 1 - to_alpha); }});
}

}  // namespace

NetworkView::NetworkView(Group& parent, World& world) : Group(parent), world_(world) {}

void NetworkView::redraw() {
    remove_children();
    roads_out_.clear();
    nodes_.clear();
    const CityRecord& here = world_.get_current_city_data();
    for (const CityRecord& city : world_.get_data()) {
        // The current city is told apart by address. Its roads wait until after this loop, so that
        // they lie over the others and can be kept in roads_out_.
        if (city.destroyed || &city == &here) continue;
        for (const Link& link : city.connect) {
            if (link.line_visible || link.greenline_visible) add_road(city, link);
        }
    }
    // Added even where neither look is visible yet, because withdraw() and depart_for() need both
    // groups to exist.
    for (const Link& link : here.connect) roads_out_.push_back(add_road(here, link));
    for (const CityRecord& city : world_.get_data()) {
        if (city.revealed && !city.destroyed) add_node(city);
    }
    for (const Road& road : roads_out_) flash_location(road.to);
}

NetworkView::Road NetworkView::add_road(const CityRecord& from, const Link& link) {
    const CityRecord& to = world_.get_city(link.city);
    const std::vector ends{map_position(from), map_position(to)};
    // The grey group is made first, so the open road covers it where both are visible.
    const Road road{.to = to.index,
                    .grey = add_group({.visible = link.line_visible}),
                    .open = add_group({.visible = link.greenline_visible})};
    add_stroke(*road.grey, ends, kDrivenRoadWidth, kDrivenRoad);
    add_dashes(*road.grey, ends[0], ends[1], kDrivenRoadLineWidth, kDrivenRoadLine);
    // The edge, 8 wide, goes down before the band, 4 wide, which leaves 2 of dark edge on either
    // side.
    add_stroke(*road.open, ends, kOpenRoadEdgeWidth, kOpenRoadEdge);
    add_stroke(*road.open, ends, kOpenRoadWidth, open_road_color(to))->name = "open-road-" + std::to_string(to.index);
    return road;
}

Color NetworkView::open_road_color(const CityRecord& to) const {
    // Danger colours appear on easy difficulty alone, and there only until the city has been
    // visited.
    if (world_.core.settings.difficulty != Difficulty::easy || to.visited) return kRoadGreen;
    const Danger danger = road_danger(to.zone, store::gun_zone(get_current_truck_weapon(world_.core)));
    return danger == Danger::great ? kRoadRed : danger == Danger::some ? kRoadYellow : kRoadGreen;
}

void NetworkView::add_node(const CityRecord& city) {
    const Place place{.at = map_position(city), .scale = kNodeScale};
    Node& node = nodes_[city.index];
    node.dot = add_picture(map_gfx + (city.index == world_.location() ? kCurrentNode : kGreyNode), place);
    node.highlight = add_picture(map_gfx + kNodeHighlight, place);
    node.highlight->isVisible = false;
}

void NetworkView::flash_location(int city) {
    const auto node = nodes_.find(city);
    if (node == nodes_.end()) return;
    // The first fade runs from 1 to 1, so the node just stays lit for its random delay and 500 ms
    // more before it begins to pulse. Differing delays keep the neighbours out of step.
    node->second.highlight->place({.alpha = 1, .visible = true});
    flash(*node->second.highlight, 1, Ms{world_.core.rnd(kLongestFlashDelay)});
}

void NetworkView::flash_stop(int city) {
    const auto node = nodes_.find(city);
    if (node == nodes_.end()) return;
    // Hiding alone would leave the self-renewing fades of flash() running.
    node->second.highlight->cancel_tweens();
    node->second.highlight->isVisible = false;
}

void NetworkView::withdraw() {
    for (const Road& road : roads_out_) {
        // A road not driven before has its grey group hidden, so it is made visible at alpha 0 for
        // the fade to show.
        road.grey->place({.alpha = 0, .visible = true});
        road.grey->tween({.alpha = 1, .time = kRoadFade});
        road.open->tween({.alpha = 0, .time = kRoadFade});
        flash_stop(road.to);
    }
}

void NetworkView::depart_for(int city) {
    for (const Road& road : roads_out_) road.open->isVisible = road.to == city;
    // The world's location must still be the city being left here, or another dot would turn grey.
    if (const auto here = nodes_.find(world_.location()); here != nodes_.end()) {
        here->second.dot->set_image(map_gfx + kGreyNode);
    }
    withdraw();
    // Has to follow withdraw(), which stops the flashing at this city along with the other
    // neighbours.
    flash_location(city);
}

}  // namespace pellvane
