#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "stores/room/good.hpp"
#include "stores/room/room.hpp"
#include "stores/stock/garage_stock.hpp"
#include "stores/stock/ladders.hpp"

namespace pellvane::store {

/// A good in the garage, with its price sign.
struct GarageGood : Good {
    int number = 0;  ///< Of its place on the shelves, 1 to 6; 0 for the gun and the truck.
    Ref<Group> sign;
    Ref<Group> badge;  ///< Null without one.
    Cooldown pick_wait;
    Cooldown sign_wait;
};

/// Everything that the garage has for sale: its three shelves, and the truck or the gun on display.
class GarageShelves {
public:
    struct Hooks {
        std::function<void(GarageGood&)> picked;
        std::function<void(GarageGood&)> sign_tapped;
        Callback truck_tapped;
    };

    GarageShelves(Room& room, const GarageRecord& garage, const Showroom& showroom, Hooks hooks);
    GarageShelves(const GarageShelves&) = delete;

    /// In shelf order, and then the gun.
    const std::vector<GarageGood>& goods() const { return goods_; }
    /// Null when there is none on display.
    const GarageGood* truck() const { return truck_ ? &*truck_ : nullptr; }

    /// Fades out the first good and its sign.
    void withdraw_first();
    /// Where the goods of the first shelf and their signs begin on the canvas; none on a bare shelf.
    std::optional<double> left_of_first_shelf() const;

private:
    void draw_shelf(const GarageRecord& garage, std::size_t shelf);
    void draw_gun(const std::string& gun_id);
    void draw_truck(const std::string& truck_id);
    /// On a screen narrower than the room was drawn for, the truck would stand over the last shelf's goods: there it
    /// shrinks into its corner instead.
    void keep_truck_off_shelves();
    void draw_good(GarageGood& good);
    void draw_price_sign(GarageGood& good, Point at, double width, double font_size);
    void create_shelf_count(GarageGood& good, int count);

    Room& room_;
    Hooks hooks_;
    std::vector<GarageGood> goods_;
    std::optional<GarageGood> truck_;
};

}  // namespace pellvane::store
