/*
 * Lays out what the garage sells: a truck at the right edge, goods on the shelves and a gun, each
 * with its price sign. The constructor collects the shelf goods and the gun in goods_ before it
 * draws them, because touch listeners keep references to the entries; adding to goods_ later could
 * leave those dangling. The truck stands apart in truck_ and is fitted twice, first to the canvas
 * and then, once the goods are drawn, to the room beside the shelves. A number of 0 marks the gun,
 * while shelf goods count from 1. Touches go out through the hooks.
 */
#include "stores/garage/garage_shelves.hpp"

#include <algorithm>
#include <limits>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "road/truck/current_truck.hpp"
#include "stores/room/furniture.hpp"
#include "stores/rules/garage_rules.hpp"

namespace pellvane::store {
namespace {

// From the middle of the room.
constexpr Point kShelfPlaces[kGarageShelves] = {{-153, -180}, {132, -180}, {132, 41}};
constexpr Point kGunShelfPlace{383, -184};
constexpr Point kGunPlace{375, -235};
constexpr double kTruckDrop = 25;
/// Kept under the truck's wheels where the canvas is too low for the floor, so that it stands on the ground of the
/// doorway rather than on the edge of the screen.
constexpr double kTruckFooting = 14;

constexpr double kGoodSpacing = 100;
constexpr double kSignRise = 90;
constexpr double kGunSignRise = 45;
constexpr Point kTruckSignInset{160, 70};  // From the top right corner.
constexpr double kTruckSignGap = 4;
/// Kept between the truck on display and the goods on the shelf beside it.
constexpr double kTruckGap = 8;
constexpr double kTopRoom = 4;
constexpr Point kBadgeOffset{0, 36};

constexpr double kSignWidth = 74;
constexpr double kLargeFigures = 64;
constexpr double kSmallFigures = 34;

}  // namespace

GarageShelves::GarageShelves(Room& room, const GarageRecord& garage, const Showroom& showroom, Hooks hooks)
    : room_(room), hooks_(std::move(hooks)) {
    if (showroom.truck_on_display) draw_truck(*showroom.truck_on_display);
    for (std::size_t shelf = 0; shelf < kGarageShelves; ++shelf) draw_shelf(garage, shelf);
    if (showroom.gun_shelf) {
        room.wall->add_picture("_gfx/garage/garage-shelf.png", {.at = room.middle + kGunShelfPlace});
    }
    if (showroom.gun_on_display) draw_gun(*showroom.gun_on_display);
    // Listeners refer to the goods, so none is drawn until the list is complete.
    for (GarageGood& good : goods_) draw_good(good);
    // Comes last, as it measures pictures that draw_good makes.
    if (truck_) keep_truck_off_shelves();
}

// Fades out the pictures but leaves the entry in goods_, so that references to the others hold.
// goods_ must not be empty; the badge may be missing.
void GarageShelves::withdraw_first() {
    const GarageGood& good = goods_.front();
    for (const Ref<DisplayObject>& part :
         std::initializer_list<Ref<DisplayObject>>{good.picture, good.sign, good.badge}) {
        if (part) part->tween({.alpha = 0, .time = 500ms, .on_complete = [gone = part.get()] { gone->remove(); }});
    }
}

std::optional<double> GarageShelves::left_of_first_shelf() const {
    std::optional<double> left;
    for (const GarageGood& good : goods_) {
        // Lets through only the numbers 1 to kGoodsToAShelf, which belong to the first shelf. With
        // no such good the result stays empty.
        if (good.number < 1 || static_cast<std::size_t>(good.number) > kGoodsToAShelf) continue;
        const double edge = std::min(good.picture->content_bounds().xMin, good.sign->content_bounds().xMin);
        left = std::min(left.value_or(edge), edge);
    }
    return left;
}

void GarageShelves::draw_shelf(const GarageRecord& garage, std::size_t shelf) {
    Core& core = room_.core;
    const auto parts = get_current_truck_parts(core);
    const std::vector<int>& places = garage.shelves[shelf];
    for (std::size_t position = 0; position < places.size(); ++position) {
        // The shelf lists count from 1, the inventory from 0.
        const std::string& id = garage.inventory[static_cast<std::size_t>(places[position] - 1)];
        const ItemDefinition* item = find_stocked(core.log, id, {Category::garage});
        if (!item || std::ranges::count(parts, id) > 0) continue;
        // Three places lie at -100, 0 and 100 from the shelf's middle, two at -50 and 50. A good
        // that is skipped leaves a gap, since the places are counted and not the goods drawn.
        const double from_middle = static_cast<double>(position) - static_cast<double>(places.size() - 1) / 2;
        const Point at = room_.middle + kShelfPlaces[shelf] + Point{from_middle * kGoodSpacing, 0};
        goods_.push_back(
            {Good::of(*item, garage_price(core, id), at), static_cast<int>(shelf * kGoodsToAShelf + position + 1)});
    }
}

void GarageShelves::draw_gun(const std::string& gun_id) {
    Core& core = room_.core;
    goods_.push_back({Good{.id = gun_id,
                           .name = "#gun-" + gun_id,
                           .img = core.weapons.get_weapon_data(gun_id)->passive,
                           .floor_scale = 2,
                           .price = garage_price(core, gun_id),
                           .place = room_.middle + kGunPlace}});
}

void GarageShelves::draw_truck(const std::string& truck_id) {
    const Environment& env = room_.core.env;
    GarageGood& truck =
        truck_.emplace(GarageGood{Good::of(catalogue().at(truck_id), garage_price(room_.core, truck_id), {})});
    truck.shelf_scale = 1;
    truck.put_on_shelf(*room_.goods);
    truck.picture->set_position({env.W - truck.picture->width() / 2, room_.middle.y + kTruckDrop});
    // A wide phone's low canvas loses the floor: there the truck stands higher, to keep its wheels on the screen.
    fit_upright(*truck.picture, {.bottom = env.H - kTruckFooting});
    // Read back here, because fit_upright can move the truck.
    truck.place = truck.picture->position();
    truck.picture->on_touch(on_release(hooks_.truck_tapped));
    draw_price_sign(truck, {env.W - kTruckSignInset.x, kTruckSignInset.y}, 2 * kSignWidth, kLargeFigures);
    // On a low canvas the truck stands higher: its sign goes up, and shrinks if the top of the screen is too near.
    const Bounds sign = truck.sign->content_bounds();
    // With the truck's top at 100 the room is 92. A sign 115 high that reaches below 96 shrinks to
    // 0.8, and its top then goes to 4.
    const double room = truck.picture->content_bounds().yMin - kTruckSignGap - kTopRoom;
    if (sign.yMax <= kTopRoom + room) return;
    truck.sign->set_scale(std::min(1.0, room / sign.height()));
    truck.sign->y -= truck.sign->content_bounds().yMin - kTopRoom;
}

void GarageShelves::keep_truck_off_shelves() {
    // With no goods on the shelves this stays at minus infinity, so the room is endless and the
    // truck keeps its size.
    double shelves_end = -std::numeric_limits<double>::infinity();
    for (const GarageGood& good : goods_) {
        if (good.number != 0) shelves_end = std::max(shelves_end, good.picture->content_bounds().xMax);
    }
    Picture& truck = *truck_->picture;
    const Bounds stands = truck.content_bounds();
    // A truck from 500 to 900 beside goods that end at 572 has room for 320 of its 400, and
    // shrinks to 0.8.
    const double room = stands.xMax - shelves_end - kTruckGap;
    if (room >= stands.width()) return;
    truck.set_scale(truck.xScale * room / stands.width());
    const Bounds shrunk = truck.content_bounds();
    // Scaling moves the edges, so the truck is shifted until its right and bottom edges are where
    // they were.
    truck.set_position(truck.position() + Point{stands.xMax - shrunk.xMax, stands.yMax - shrunk.yMax});
    truck_->place = truck.position();
}

void GarageShelves::draw_good(GarageGood& good) {
    good.put_on_shelf(*room_.goods);
    good.picture->on_touch(on_release([this, &good] { hooks_.picked(good); }));
    const Point sign = good.place - Point{0, good.number == 0 ? kGunSignRise : kSignRise};
    // A price above 9 has more than one figure and gets the smaller type to fit the same width.
    draw_price_sign(good, sign, kSignWidth, good.price > 9 ? kSmallFigures : kLargeFigures);
    if (good.id == kRockets) create_shelf_count(good, room_.core.inv.getWholeCount("rockets"));
    if (good.id == kPropane) create_shelf_count(good, room_.core.inv.getWholeCount("propane"));
}

void GarageShelves::draw_price_sign(GarageGood& good, Point at, double width, double font_size) {
    good.sign = hang_price_tag(*room_.signs, room_.kit, {.price = good.price, .width = width, .fontSize = font_size},
                               {.at = at, .name = "price-" + good.id});
    good.sign->on_touch(on_release([this, &good] { hooks_.sign_tapped(good); }));
}

void GarageShelves::create_shelf_count(GarageGood& good, int count) {
    // The badge then stays empty, which withdraw_first allows for.
    if (count < 1) return;
    const auto explain = [this] {
        room_.keeper->set_talking();
        room_.speech->interrupt(room_.kit.strings.getString("#jocco-alreadyhave"));
    };
    good.badge = pin_owned_badge(*room_.goods, room_.kit,
                                 {.count = count, .least = {0, 30}, .padding = 20, .fontSize = 26, .tapped = explain},
                                 {.at = good.place + kBadgeOffset, .name = "owned-" + good.id});
}

}  // namespace pellvane::store
