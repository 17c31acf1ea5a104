#pragma once

#include <optional>
#include <string>

#include "stores/garage/garage_cart.hpp"
#include "stores/garage/garage_shelves.hpp"
#include "stores/garage/garage_tutorial.hpp"
#include "stores/garage/rovaz_advice.hpp"
#include "stores/room/cart_total.hpp"
#include "stores/room/store_visit.hpp"

namespace pellvane::store {

/// A stay in Rovaz's garage, which sells repairs, parts, ammunition, trucks and guns for scrap.
class GarageVisit final : public StoreVisit {
public:
    GarageVisit(Group& view, Stores& stores, std::optional<Scenery> town_type);

    StoreView look() const override;
    void resume() override;
    void end() override;

private:
    void check_out() override;
    const Cart& cart() const override { return cart_->cart(); }
    int tutorial_step() const override { return tutorial_.index(); }
    void leave_empty_handed() override { room_->leave(0ms); }
    void dump_cart() override;
    void put_money_away() override {
        stores_.hud.hide();
        total_->stow(true);
    }

    void furnish();
    void show_hud();
    /// On a narrower screen the first shelf comes nearer the scrap counter, and the total keeps between them.
    void keep_total_clear();
    void connect_hud();
    void greet();

    void describe(GarageGood& good);
    /// What Rovaz says of a good whose sign is tapped.
    void tell_of(const GarageGood& good);
    void pick(GarageGood& good);
    void refuse(GarageGood& good, const std::string& reason);
    void comment_on(const GarageGood& good);
    void taken_out();
    void show_total();

    void offer_truck();
    void buy_truck_yes();

    void pay();
    void rovaz_fix_truck();

    const GarageRecord garage_;
    GarageShelves shelves_;
    GarageTutorial tutorial_;
    RovazAdvice advice_;
    Ref<GarageCart> cart_;
    Ref<CartTotal> total_;
    std::string last_item_in_cart_;  ///< Rovaz does not praise the same good twice running.
    Cooldown truck_wait_;
};

}  // namespace pellvane::store
