#pragma once

#include <functional>
#include <vector>

#include "stores/room/good.hpp"
#include "stores/room/room.hpp"
#include "stores/stock/shop_stock.hpp"

namespace pellvane::store {

/// The shop's eight packets with the goods in them, their price tags, and what Jocco has to say about each.
class ShopShelves {
public:
    struct Hooks {
        std::function<void(const Good&)> picked;
        std::function<bool()> in_tutorial;
    };

    ShopShelves(Room& room, const ShopRecord& shop, Hooks hooks);
    ShopShelves(const ShopShelves&) = delete;

    /// In shelf order.
    const std::vector<Good>& goods() const { return goods_; }
    /// Where the lowest of the goods ends on the canvas.
    double bottom() const;

private:
    Point place_of(std::size_t shelf) const;
    void draw_item(const ItemDefinition& item, Point at);
    /// Gives the tag, which may stand lower than `at`.
    const DisplayObject& draw_price(const Good& good, Point at);
    void draw_badge(const Good& good, Point at);
    void praise(const Good& good, std::size_t number);

    Room& room_;
    Hooks hooks_;
    std::vector<Good> goods_;
};

}  // namespace pellvane::store
