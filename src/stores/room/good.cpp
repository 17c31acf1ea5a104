/*
 * Turns catalogue records into goods on a shelf and sends copies of them to the cart. An id from
 * the stock is first checked against the categories sold, and the record found supplies the texts,
 * scales and place that the pictures are later drawn with.
 */
#include "stores/room/good.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "engine/display/group.hpp"

namespace pellvane::store {
namespace {

constexpr Ms item_speed = 380ms;

}  // namespace

// The shop's own name and picture take precedence where the record has them, and yoff shifts the
// good on its shelf.
Good Good::of(const ItemDefinition& item, int price, Point place) {
    return {.id = item.id,
            .name = item.shop_name.empty() ? item.name : item.shop_name,
            .img = item.shop_img.empty() ? item.img : item.shop_img,
            .shelf_scale = item.shelf_scale,
            .floor_scale = item.floor_scale,
            .price = price,
            .place = place + Point{0, item.yoff}};
}

void Good::put_on_shelf(Group& shelves) {
    picture = shelves.add_picture(img, {.at = place, .scale = shelf_scale, .name = "good-" + id});
}

// The shelf's picture is left alone. `place` is also used inside the cart's group, so the copy
// starts over the good only where both groups share an origin.
Ref<Picture> Good::send_copy(Group& cart, Point slot, Easing easing) const {
    auto copy = cart.add_picture(img, {.at = place, .scale = shelf_scale, .name = "cart-" + id});
    copy->tween({.x = slot.x,
                 .y = slot.y,
                 .scale = floor_scale,
                 .time = item_speed,
                 .easing = easing,
                 .tag = kCopyFlight,
                 .on_complete = [landed = copy.get()] { landed->to_front(); }});
    return copy;
}

const ItemDefinition* find_stocked(Log& log, const std::string& id, std::initializer_list<Category> sold) {
    const ItemDefinition* item = catalogue().find(id);
    if (item && std::ranges::count(sold, item->category) > 0) return item;
    log.warning("Not a good of this store: " + id);
    return nullptr;
}

}  // namespace pellvane::store
