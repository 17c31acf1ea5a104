#pragma once

#include <optional>

#include "stores/room/cart_total.hpp"
#include "stores/room/store_visit.hpp"
#include "stores/rules/shop_rules.hpp"
#include "stores/shop/cart_row.hpp"
#include "stores/shop/cash_display.hpp"
#include "stores/shop/shop_shelves.hpp"
#include "stores/shop/shop_tutorial.hpp"

namespace pellvane::store {

/// A stay in Jocco's shop, which sells toppings for cash and buys surplus meat for scrap.
class ShopVisit final : public StoreVisit {
public:
    ShopVisit(Group& view, Stores& stores, std::optional<Scenery> town_type);

    StoreView look() const override;
    void resume() override;

private:
    void check_out() override;
    const Cart& cart() const override { return cart_row_->cart(); }
    int tutorial_step() const override { return tutorial_.index(); }
    void leave_empty_handed() override;
    void dump_cart() override;
    void put_money_away() override {
        kit_.sound.play("click");
        cash_->slide_out();
        total_->stow(true);
    }
    void on_back() override;

    void furnish();
    /// Hangs the poster where the fan, whose housing reaches down to `fan_bottom`, and the cart leave room.
    void hang_shop_poster(Point at, double fan_bottom);
    /// The cart's total grows between the cash display and the fan.
    void keep_total_clear();
    void begin_tutorial();
    void roll_entrance();
    void greet();
    void explain_on(DisplayObject& object, TouchPhase phase, Ms wait, const char* line, Ms read_time);
    void show_recipebook(Point from);

    void raise_business();
    void buy_meat(const SurplusOffer& offer);

    void add_to_cart(const Good& good);
    void refuse(ShopRefusal reason);
    void taken_out();
    void show_total();
    void check_out_ok();
    void checkout_exit();

    const ShopRecord shop_;
    ShopShelves shelves_;
    ShopTutorial tutorial_;
    Ref<CartRow> cart_row_;
    Ref<CartTotal> total_;
    Ref<CashDisplay> cash_;
    double fan_left_ = 0;

    // What Jocco has yet to bring up by himself, one thing at a time.
    Ref<SpeechBubble> robbed_line_;
    std::optional<SurplusOffer> surplus_;
    Handle business_;
};

}  // namespace pellvane::store
