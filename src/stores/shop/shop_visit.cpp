#include "stores/shop/shop_visit.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/shakes.hpp"
#include "kitchen/customers/recipe_book.hpp"
#include "progress/progress.hpp"
#include "stores/room/delivery.hpp"
#include "stores/room/furniture.hpp"
#include "stores/room/rescue.hpp"
#include "stores/room/tutorial_step.hpp"
#include "stores/shop/ceiling_fan.hpp"
#include "stores/shop/shop_tutorial.hpp"

namespace pellvane::store {
namespace {

const RoomPlan kPlan{.folder = "_gfx/shop/",
                     .background = "pvln_shop_bg.png",
                     .tall_background = "pvln_shop_bg_tall.png",
                     .counter = "pvln_shop_counter.png",
                     .keeper = "jocco",
                     .keeper_x = 120,
                     .counter_x = 130,
                     .speech_shift = {-75, -15},
                     .plate_bottom = 85,
                     .top_spare = 4,  // The fan's housing is hung just below the top of the screen.
                     .fits_width = true};

// From the middle of the room.
constexpr Point kFanPlace{-193, -236};
constexpr Point kPosterPlace{-193, -10};
constexpr Point kSlotMachinePlace{-193, 30};
/// How far above the bottom edge the cart row and the arrow that points into it from above reach...
constexpr double kCartReach = 230;
/// ...and the row alone, where the arrow comes from the side.
constexpr double kCartRowReach = 135;
constexpr double kLeastPosterScale = 0.65;
/// Kept between the poster's caption and the right edge of its paper.
constexpr double kPaperMargin = 10;

constexpr Point kTotalPlace{210, 66};
/// Kept between the cart total and the cash display and fan on either side, which come nearer on a narrower canvas.
constexpr double kTotalGap = 8;
/// Kept below the fan's housing by a poster or a slot machine that comes near it.
constexpr double kFanGap = 8;
/// How far above the bottom edge the labels of the cart's counts reach.
constexpr double kCartLabelReach = 50;

// How far below his usual place Jocco is.
constexpr double kPeeking = 80;
constexpr double kDucked = 176;
constexpr int jocco_chance = 4;  // A roll from 1 to 100 below this has him play hide and seek.

}  // namespace

ShopVisit::ShopVisit(Group& view, Stores& stores, std::optional<Scenery> town_type)
    : StoreVisit(view, stores, kPlan, town_type),
      shop_(stores.shop.stock(stores.world.location(), tutorial_due<ShopFtue>(core_.inv))),
      shelves_(*room_, shop_,
               {.picked = [this](const Good& good) { add_to_cart(good); },
                .in_tutorial = [this] { return tutorial_.active(); }}),
      tutorial_(*room_),
      cart_row_(room_->floor->add<CartRow>(kit_, right_of_counter(), shelves_.bottom())),
      total_(room_->desk->add<CartTotal>(kit_, Currency::cash, kTotalPlace)),
      cash_(room_->desk->add<CashDisplay>(kit_)) {
    kit_.music.play_shop();
    kit_.sound.play("doorbell");
    cart_row_->may_take_out = [this] { return room_->free(); };
    cart_row_->taken_out = [this] { taken_out(); };
    furnish();
    roll_entrance();
    begin_tutorial();
    greet();
}

StoreView ShopVisit::look() const {
    StoreView view = StoreVisit::look();
    for (const Good& good : shelves_.goods()) view.goods.push_back({good.id, good.price});
    view.total = shop_total(core_, cart());
    return view;
}

void ShopVisit::resume() {
    StoreVisit::resume();
    cash_->slide_in();
    keep_total_clear();
    total_->stow(false);
}

void ShopVisit::keep_total_clear() {
    total_->keep_between(cash_->content_bounds().xMax + kTotalGap, fan_left_ - kTotalGap);
}

void ShopVisit::furnish() {
    const auto fan =
        room_->wall->add<CeilingFan>(kit_, core_.player_data.golden_fans.contains(stores_.world.location()));
    fan->set_position(room_->at(kFanPlace));
    fan->set_scale(room_->scale);
    const Bounds fan_box = fan->content_bounds();
    fan_left_ = fan_box.xMin;
    if (shop_.decor.slotmachine) {
        // On a low canvas it stands a little smaller, between the fan and the labels of the cart.
        add_slot_machine(shop_.decor, room_->at(kSlotMachinePlace),
                         {.top = fan_box.yMax + kFanGap, .bottom = core_.env.H - kCartLabelReach});
    } else {
        hang_shop_poster(room_->at(kPosterPlace), fan_box.yMax);
    }
    explain_on(*fan, TouchPhase::ended, 5000ms, fan->golden ? "#jocco-fan-golden" : "jocco-fan", 2500ms);
    explain_on(*cash_, TouchPhase::began, 1000ms, "#jocco-yourcash", 3500ms);
    cash_->slide_in();
    keep_total_clear();

    const char* book = core_.inv.get_is_gold() ? "menubutton_book_gold.png" : "menubutton_book.png";
    room_->add_corner_button(book, 1, "book", [this] { show_recipebook(room_->controls->find("book")->position()); });
}

void ShopVisit::hang_shop_poster(Point at, double fan_bottom) {
    const auto caption = hang_poster(*room_->wall, kit_, kShopDecor, shop_.decor, at);
    // On a low canvas the poster shrinks a little and, if it must, rises towards the fan, to keep its caption above
    // the cart and the arrow that the tutorial points at it with.
    DisplayObject& poster = *caption->parent();
    const double below = caption->content_bounds().yMax - poster.y;
    const double reach = ShopTutorial::points_at_cart_from_side(core_.env) ? kCartRowReach : kCartReach;
    const double lowest = core_.env.H - reach;
    poster.set_scale(std::clamp((lowest - poster.y) / below, kLeastPosterScale, 1.0) * room_->scale);
    const double rise =
        std::min(caption->content_bounds().yMax - lowest, poster.content_bounds().yMin - fan_bottom - kFanGap);
    if (rise > 0) poster.y -= rise;
    // Where the counter comes near, the caption moves right and, if it must, shrinks to stay on the paper.
    const double room = poster.content_bounds().xMax - kPaperMargin - right_of_counter();
    const double width = caption->content_bounds().width();
    if (width > room) caption->set_scale(room / width);
    keep_right_of(*caption, *caption, right_of_counter());
}

void ShopVisit::explain_on(DisplayObject& object, TouchPhase phase, Ms wait, const char* line, Ms read_time) {
    object.on_touch([=, this, cooldown = Cooldown()](const TouchEvent& event) mutable {
        if (event.phase == phase && room_->free() && !tutorial_.active() && cooldown.take(stores_.engine, wait)) {
            room_->say(kit_.strings.getString(line), {.read_time = read_time});
        }
        return true;
    });
}

void ShopVisit::begin_tutorial() {
    const auto& goods = shelves_.goods();
    if (goods.empty() || !tutorial_due<ShopFtue>(core_.inv)) return;
    // It would lock in a player who cannot put two goods in the cart.
    const int cheapest = std::ranges::min(goods, {}, &Good::price).price;
    if (core_.inv.getWholeCount("cash") >= 2 * cheapest) tutorial_.begin(goods.front().place);
}

void ShopVisit::roll_entrance() {
    if (core_.rnd(100) >= jocco_chance || stores_.progress.quests.get_jocco_quest()) return;
    Keeper* jocco = room_->keeper.get();
    const double standing = jocco->y;
    jocco->y += kDucked;
    jocco->entering = true;
    kit_.sound.play("jocco-intro1");
    jocco->on_finalize([&sound = kit_.sound] { sound.stop("jocco-intro1"); });
    jocco->after(6000ms, [this, jocco, standing] {
        jocco->entering = false;
        jocco->tween({.y = standing + kPeeking, .time = 500ms});
        kit_.sound.play("jocco-done");
    });
    jocco->after(8500ms, [this, jocco, standing] {
        jocco->tween({.y = standing, .time = 500ms, .easing = ease::out_circ});
        kit_.sound.play("m_ate" + std::to_string(core_.rnd(kit_.sound.ate_max)));
    });
}

void ShopVisit::greet() {
    if (shop_.robbed()) {
        robbed_line_ = room_->say(kit_.strings.getString("#jocco-wasrobbed"), {.read_time = 6000ms});
        kit_.sound.play("jocco-unhappy");
    }
    if (delivery_due(stores_.progress.quests)) return contraband_is_delivered(*room_);
    if (!room_->keeper->entering && !tutorial_.active()) surplus_ = find_surplus(core_);
    business_ = room_->each_frame([this] { raise_business(); });
}

void ShopVisit::raise_business() {
    if (!room_->free()) return;
    if (!surplus_) {
        business_.cancel();
        return help_if_stranded(*room_, slot_machine_ ? std::optional(Currency::scrap) : std::nullopt);
    }
    const bool lamenting = robbed_line_.alive() && robbed_line_->alpha > 0;
    if (!lamenting) buy_meat(*std::exchange(surplus_, std::nullopt));
}

void ShopVisit::buy_meat(const SurplusOffer& offer) {
    const std::string meat = kit_.strings.getString(catalogue().at(offer.id).name);
    Question question{.text = kit_.strings.getStringWithArguments("#jocco-buymeat", meat, offer.count, offer.scrap)};
    question.yes.chosen = [this, offer] {
        sell_surplus(stores_.world, offer);
        for (const char* sound : {"click", "jocco-approves", "cash"}) kit_.sound.play(sound);
        core_.messages.send_message<msg::HudUpdate>();
    };
    question.no.chosen = [this] {
        for (const char* sound : {"click", "jocco-disapproves"}) kit_.sound.play(sound);
    };
    room_->ask(std::move(question));
}

void ShopVisit::show_recipebook(Point from) {
    if (!room_->free() || tutorial_.active()) return;
    kit_.sound.play("book-close-button");
    room_->kill_bubbles();
    surplus_.reset();
    room_->covered = true;
    open_recipe_book(*room_, kit_, from, [this] {
        room_->covered = false;
        take_back_key();
    });
}

void ShopVisit::add_to_cart(const Good& good) {
    if (const auto refusal = shop_refusal(core_, cart(), good.id, tutorial_.active())) return refuse(*refusal);
    cart_row_->put_in(good);
    show_total();
    kit_.sound.play("click");
    tutorial_.track_shelf_click(cart_row_->slot_of(good.id));
    kit_.sound.play("jocco-done");
    room_->keeper->bounce();
    room_->keeper->set_mouthopen();
}

void ShopVisit::refuse(ShopRefusal reason) {
    kit_.sound.play("jocco-disapproves");
    if (reason == ShopRefusal::total) {
        room_->keeper->bounce();
        room_->keeper->set_mouthopen();
        show_total();
    }
    if (tutorial_.active()) return;
    const Strings& strings = kit_.strings;
    switch (reason) {
        case ShopRefusal::food:
        case ShopRefusal::ftuemax: room_->say(strings.getStringWithArguments("#jocco-limit", CART_MAX)); break;
        case ShopRefusal::fan_max: room_->say(strings.getString("#jocco-one-golden-fan")); break;
        case ShopRefusal::max: room_->say(strings.getString("#jocco-max")); break;
        case ShopRefusal::total: room_->say(strings.getString("#jocco-strapped")); break;
    }
}

void ShopVisit::taken_out() {
    show_total();
    tutorial_.track_cart_click(cart().empty());
    if (room_->keeper->react_to_return()) room_->keeper->set_mouthopen();
}

void ShopVisit::show_total() {
    const int total = shop_total(core_, cart());
    total_->show(total, total <= core_.inv.getWholeCount("cash"));
}

void ShopVisit::check_out() {
    if (!tutorial_.track_register_click()) return;
    if (cart().empty()) return give_hint(stores_.jocco_hint);
    Question question{.text = kit_.strings.getString("#jocco-buy")};
    question.yes.chosen = [this] { check_out_ok(); };
    question.no.chosen = [this] {
        carry_on();
        tutorial_.back_to_last_step();
    };
    room_->ask(std::move(question));
}

void ShopVisit::check_out_ok() {
    room_->set_busy(true);
    room_->show_controls(false);
    kit_.sound.play("click");
    room_->keeper->approve();
    kit_.sound.play("cash");
    tutorial_.mark_completed();
    pay_shop(stores_.world, cart());
    core_.messages.send_message<msg::HudUpdate>();
    // The question's bubble is still fading where the cash grows: the amount paid reads in front of it.
    room_->front->insert(*cash_);
    cash_->pop();

    const auto offer = stores_.progress.quests.get_jocco_quest();
    if (!offer) return checkout_exit();
    room_->after(2500ms, [this] {
        room_->keeper->set_mouthopen();
        kit_.sound.play("m_ate1");
    });
    offer_delivery(*room_, {.offer = *offer,
                            .on_rise = [this] { kit_.sound.package_put_away(); },
                            .on_finished = [this] { checkout_exit(); }});
}

void ShopVisit::checkout_exit() {
    dump_cart();
    room_->leave(800ms);
}

void ShopVisit::dump_cart() {
    cart_row_->empty_cart();
    show_total();
}

void ShopVisit::on_back() {
    room_->kill_bubbles();
    surplus_.reset();
}

void ShopVisit::leave_empty_handed() {
    if (core_.rnd(100) >= jocco_chance) return room_->leave(100ms);
    room_->keeper->tween({.y = room_->keeper_place.y + kDucked, .time = 500ms});
    kit_.sound.play("jocco-done");
    room_->leave(800ms);
}

}  // namespace pellvane::store
