/*
 * Draws the shop's shelves once, from the shop's record, and answers the touches on them. Each
 * stocked shelf gets its good, a price tag and, if the player owns some, a badge. Touching a good
 * hands it to the `picked` hook, while the tag and the badge only make the keeper react. Positions
 * start from the room's middle and grow with its scale.
 */
#include "stores/shop/shop_shelves.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "stores/room/furniture.hpp"

namespace pellvane::store {
namespace {

constexpr std::size_t kShelvesToARow = 4;
constexpr Point kFirstShelf{7, -130};  // From the middle of the room.
constexpr Point kShelfStep{150, 195};
constexpr double kPacketHalfWidth = 55;
constexpr double kEdgeMargin = 4;

// From a shelf's place.
constexpr Point kGoodOffset{0, 9};
constexpr Point kTagOffset{0, -96};
// On the left, clear of the tutorial's arrow, which comes down from the right onto the first good.
constexpr Point kBadgeOffset{-42, -46};
constexpr Point kIceOffset{75, 42};

constexpr Ms ITEM_TAP_DELAY = 250ms;

}  // namespace

ShopShelves::ShopShelves(Room& room, const ShopRecord& shop, Hooks hooks) : room_(room), hooks_(std::move(hooks)) {
    for (std::size_t shelf = 0; shelf < kShopShelves; ++shelf) {
        room.goods->add_picture("_gfx/shop/pvln_shop_foodpacket_back.png",
                                {.at = place_of(shelf), .scale = room.scale});
        // Counts from 1 into the shop's inventory, with 0 for an empty shelf: 3 means
        // inventory[2].
        const int good = shop.shelves[shelf].good;
        if (good == 0) continue;
        const ItemDefinition* item = find_stocked(room.core.log, shop.inventory[static_cast<std::size_t>(good - 1)],
                                                  {Category::taco_item, Category::shop_item, Category::taco_recipe});
        if (item) draw_item(*item, place_of(shelf));
    }
    // One piece of ice for every two shelves, set half a shelf step to the right so that it lies
    // between them. It waits for a second pass so that it comes over the goods of both.
    for (std::size_t shelf = 0; shelf < kShopShelves; shelf += 2) {
        room.goods->add_picture("_gfx/shop/pvln_shop_ice.png",
                                {.at = place_of(shelf) + kIceOffset * room.scale, .scale = room.scale});
    }
}

// Gives 0 when no good is on the shelves.
double ShopShelves::bottom() const {
    double lowest = 0;
    for (const Good& good : goods_) lowest = std::max(lowest, good.picture->content_bounds().yMax);
    return lowest;
}

Point ShopShelves::place_of(std::size_t shelf) const {
    const Environment& env = room_.core.env;
    // Column and row, counted from 0: shelf 5 is in column 1 of row 1, at 157, 65 from the room's
    // middle before scaling.
    const Point step{shelf % kShelvesToARow, shelf / kShelvesToARow};
    // Where the canvas is a little narrower than the shop was drawn for, the shelves move in from the right edge.
    const double last_edge = room_.at(kFirstShelf + Point{(kShelvesToARow - 1) * kShelfStep.x + kPacketHalfWidth, 0}).x;
    // All shelves move by the same amount, and only when the last would pass the margin: an edge
    // at 970 on a canvas 960 wide moves them 14.
    const Point inward{std::max(0.0, last_edge + kEdgeMargin - env.W), 0};
    return room_.at(kFirstShelf + Point{step.x * kShelfStep.x, step.y * kShelfStep.y}) - inward;
}

void ShopShelves::draw_item(const ItemDefinition& item, Point at) {
    const double scale = room_.scale;
    Good& good =
        goods_.emplace_back(Good::of(item, room_.core.prices.get_shop_price(item.id), at + kGoodOffset * scale));
    good.shelf_scale *= scale;
    good.put_on_shelf(*room_.goods);
    // Keeps the index and not the reference, so that it does not depend on goods_ leaving its
    // elements in place while later shelves are added.
    good.picture->on_touch([this, index = goods_.size() - 1, wait = Cooldown()](const TouchEvent& event) mutable {
        // The wait is taken last, so a touch while the room is busy does not use it up.
        if (event.began() && room_.free() && wait.take(room_.engine(), ITEM_TAP_DELAY)) hooks_.picked(goods_[index]);
        return true;
    });
    if (!item.no_cover) {
        room_.goods->add_picture("_gfx/shop/pvln_shop_foodpacket_front.png", {.at = at, .scale = scale});
    }
    // A tag that came down to keep its tape on the screen takes the badge down with it.
    const Point tag = at + kTagOffset * scale;
    const double lowered = draw_price(good, tag).y - tag.y;
    draw_badge(good, at + kBadgeOffset * scale + Point{0, lowered});
}

const DisplayObject& ShopShelves::draw_price(const Good& good, Point at) {
    const auto tag = hang_price_tag(*room_.signs, room_.kit,
                                    {.price = good.price, .fontSize = good.price > 9 ? 32.0 : 40.0, .dollars = true},
                                    {.at = at, .scale = room_.scale, .name = "price-" + good.id});
    // The good is already in goods_, so its size is this good's number from 1. Empty shelves are
    // not counted: if the first is empty, the good on the second is number 1, and praise picks its
    // line by that.
    tag->on_touch(on_release([this, number = goods_.size(), wait = Cooldown()]() mutable {
        if (!room_.free() || !wait.take(room_.engine(), 1000ms)) return;
        // In the tutorial only the words are left out; the sound and the bounce still follow.
        if (!hooks_.in_tutorial()) praise(goods_[number - 1], number);
        room_.after(500ms, [this] {
            room_.kit.sound.play("jocco-done");
            room_.keeper->bounce();
        });
    }));
    return *tag;
}

void ShopShelves::draw_badge(const Good& good, Point at) {
    const int owned = room_.core.inv.getWholeCount(good.id);
    if (owned < 1) return;
    const auto explain = [this] { room_.say(room_.kit.strings.getString("#jocco-alreadyhave")); };
    pin_owned_badge(*room_.goods, room_.kit,
                    {.count = owned, .least = {30, 20}, .padding = 6, .fontSize = 20, .tapped = explain},
                    {.at = at, .scale = room_.scale, .name = "owned-" + good.id});
}

void ShopShelves::praise(const Good& good, std::size_t number) {
    const Strings& strings = room_.kit.strings;
    if (good.id == kGoldenFan) {
        room_.say(strings.getString("#jocco-golden-fan"), {.read_time = 10000ms, .width = 300});
        return;
    }
    room_.say(strings.getStringWithArguments("jocco-talk-" + std::to_string(number), strings.getString(good.name)),
              {.read_time = 4000ms, .width = 300});
}

}  // namespace pellvane::store
