/*
 * Builds the map in layers and keeps its signs, truck and quest marker fitted to the canvas.
 * show_connections() opens the roads, puts up signs and has adjust_map() place them and choose
 * home_, the offset at which the map rests; bring_marker_home() then corrects home_ for the marker
 * and moves the map there. withdraw_connections() undoes the signs and roads, and drive() leaves
 * only the destination's sign while the truck moves. Taps on signs and the truck leave as signals.
 */
#include "worldmap/map/map_board.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/truck/current_truck.hpp"
#include "road/truck/truck.hpp"
#include "world/sign_layout.hpp"
#include "world/world.hpp"
#include "worldmap/map/countries.hpp"
#include "worldmap/services.hpp"
#include "worldmap/trip_rules.hpp"

namespace pellvane {
namespace {

constexpr Size kTruckSize{100, 50};
constexpr double kTruckBob = 3;
constexpr Ms kTruckBobTime = 600ms;
/// On the sign of a city that no road leads to from here.
constexpr int kUnknownGas = 99;
/// Between the goal star and its sign, which the star's tricks would otherwise touch.
constexpr double kStarClearance = 6;
/// Between the quest marker and the canvas's edges, where the map slides to show it.
constexpr double kMarkerMargin = 6;

Ref<Picture> add_surface(Group& board, const World& world) {
    const Bounds area = map_area(world.core.env.size(), world.fit());
    const auto surface =
        board.add_picture(map_gfx + "pvln_map.png", {.at = area.centre(), .scale = map_scale_factor, .name = "map"});
    // The picture is drawn at map_scale_factor, so its size is divided by that first; at a factor
    // of 2, an area 3000 wide needs a size of 1500.
    surface->set_size({area.width() / map_scale_factor, area.height() / map_scale_factor});
    return surface;
}

}  // namespace

MapBoard::MapBoard(Group& parent, WorldmapServices& services, Group& screen)
    : Group(parent),
      surface(add_surface(*this, services.world)),
      map_group(add_group()),
      sign_group(add_group()),
      services_(services),
      world_(services.world) {
    surface->on_touch([this](const TouchEvent& event) {
        if (event.ended()) services_.truck.hud.cancel_touch();
        // During the tutorial a touch cannot start a drag, though one already begun may finish.
        slider.on_touch(event, !services_.tutorial.active());
        return true;
    });
    countries_ = map_group->add<Countries>(services, screen);
    network_ = map_group->add<NetworkView>(world_);
    // The star must exist before signs are fitted, since reach_of() measures it when Winnipeg has
    // a sign. The truck must exist before show_contraband(), which brings it to the front.
    star_ = map_group->add<GoalStar>(services.kit, map_position(world_.get_city(winnipeg_city)));
    show_connections();
    create_truck();
    show_contraband(screen);
}

Ref<RoadSign> MapBoard::sign_of(int city) const {
    const auto sign = std::ranges::find(signs_, city, [](const Ref<RoadSign>& each) { return each->city; });
    return sign == signs_.end() ? nullptr : *sign;
}

RoadSign& MapBoard::show_sign(int city) {
    if (const auto sign = sign_of(city)) return *sign;
    const Link* road = world_.get_current_city_data().link_to(city);
    RoadSign& sign = *signs_.emplace_back(sign_group->add<RoadSign>(world_, city, road ? road->gas : kUnknownGas));
    // Only a first place: adjust_map() later moves the sign to one side of the node.
    sign.set_position(map_position(world_.get_city(city)));
    sign.on_touch(on_release([this, city] { sign_tapped.emit(city); }));
    return sign;
}

void MapBoard::show_connections() {
    open_roads(world_.get_data(), world_.location());
    network_->redraw();
    // Signs already up are kept, because show_sign() returns the existing one.
    for (const Link& road : world_.get_current_city_data().connect) show_sign(road.city);
    adjust_map();
}

void MapBoard::adjust_map() {
    const Point here = map_position(world_.get_current_city_data());
    std::vector<Point> centres;
    for (const Ref<RoadSign>& sign : signs_) {
        CityRecord& city = world_.get_city(sign->city);
        // The chosen side is stored in the world's own city record, not just used here.
        city.signloc = sign_side(here, map_position(city));
        sign->set_position(sign_position(map_position(city), city.signloc, reach_of(*sign)));
        centres.push_back(sign->position());
    }
    const Size canvas = world_.core.env.size();
    // Needs the centres of all the signs, so it comes after the loop has placed them.
    home_ = map_offset(here, centres, canvas, map_area(canvas, world_.fit()));
    bring_marker_home();
    fitted.emit();
}

void MapBoard::bring_marker_home() {
    if (marker_) {
        const Size canvas = world_.core.env.size();
        // The marker's bounds hold for the map's present position; the shift tells where it would
        // be with the map at home.
        const Bounds marker = marker_->reach().moved(home_ - position());
        home_ = bring_into_view(home_, marker, shown_at(home_), canvas, map_area(canvas, world_.fit()), kMarkerMargin);
    }
    // Done with or without a marker, as this is also how adjust_map() brings the map to its new
    // home.
    slider.jump_to(home_);
}

std::vector<Bounds> MapBoard::at_home() const {
    return shown_at(home_);
}

std::vector<Bounds> MapBoard::shown_at(Point offset) const {
    std::vector<Bounds> shown;
    if (truck_) shown.push_back(truck_->content_bounds().moved(offset - position()));
    // Works without moving the map: with the board at x = -100 and an offset of -250, the bounds
    // shift by -150.
    for (const Ref<RoadSign>& sign : signs_) shown.push_back(sign->content_bounds().moved(offset - position()));
    return shown;
}

Bounds MapBoard::truck_at_home() const {
    return truck_->content_bounds().moved(home_ - position());
}

std::vector<Bounds> MapBoard::signs_at_home() const {
    std::vector<Bounds> shown = at_home();
    // shown_at() puts the truck first when there is one, so the first entry is the one to drop.
    if (truck_) shown.erase(shown.begin());
    return shown;
}

Size MapBoard::reach_of(const RoadSign& sign) const {
    // The goal star stands on its city's node, and the sign keeps clear of it as of the node itself.
    if (sign.city != winnipeg_city) return sign.plate_size();
    // The clearance counts twice, once for each side: a star 40 wide adds 52 to the reach.
    const Size star{star_->width() + 2 * kStarClearance, star_->height() + 2 * kStarClearance};
    return {sign.plate_size().width + star.width, sign.plate_size().height + star.height};
}

Point MapBoard::within_map(Point offset) const {
    const Size canvas = world_.core.env.size();
    return pellvane::within_map(offset, canvas, map_area(canvas, world_.fit()));
}

void MapBoard::withdraw_connections() {
    close_roads(world_.get_current_city_data());
    network_->withdraw();
    // The list is emptied before the signs go, so the next show_connections() builds fresh ones
    // instead of finding these.
    for (const Ref<RoadSign>& sign : std::exchange(signs_, {})) sign->remove();
}

void MapBoard::create_truck() {
    Core& core = world_.core;
    truck_.discard();
    truck_ = new_truck_snapshot(
        services_.stage, *map_group, get_current_truck_data(core), kTruckSize,
        TruckOptions{.weapon = get_current_truck_weapon(core), .parts = get_current_truck_parts(core)});
    truck_->place({.at = map_position(world_.get_current_city_data()), .name = "map-truck"});
    truck_->on_touch(on_release([this] { truck_tapped.emit(); }));
    // Moves relative to the node and repeats for ever, so drive() has to cancel it.
    truck_->tween(
        {.y = kTruckBob, .delta = true, .time = kTruckBobTime, .easing = ease::in_circ, .iterations = kForever});
}

void MapBoard::show_contraband(Group& screen) {
    const auto quest = world_.progress.quests.active_quest();
    if (!quest || !is_city(quest->destination)) return;
    marker_ = map_group->add<QuestMarker>(world_, *quest, *this, *screen.add_group());
    truck_->to_front();
    // The constructor chose home_ before there was a marker, so it is corrected again now.
    bring_marker_home();
}

void MapBoard::drive(const Link& road) {
    close_roads(world_.get_current_city_data());
    network_->depart_for(road.city);
    const Ref<RoadSign> chosen(&show_sign(road.city));
    // The list keeps just the chosen sign, which show_sign() has put up if it was not there.
    for (const Ref<RoadSign>& sign : std::exchange(signs_, {chosen})) {
        if (sign != chosen) sign->remove();
    }
    chosen->swell();

    const Point goal = map_position(world_.get_city(road.city));
    // The bobbing also tweens y and would otherwise disturb the drive.
    truck_->cancel_tweens();
    // Unflipped when the goal lies to the right; a goal straight above or below flips it.
    truck_->xScale = truck_->x < goal.x ? 1 : -1;
    truck_->to_front();
    // Journey::start() uses the same drive_time(), so the truck reaches the node as the trip ends.
    truck_->tween({.x = goal.x, .y = goal.y, .time = drive_time(road.gas)});
}

}  // namespace pellvane
