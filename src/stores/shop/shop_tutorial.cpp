#include "stores/shop/shop_tutorial.hpp"

#include "core/core.hpp"
#include "stores/room/tutorial_step.hpp"

namespace pellvane::store {
namespace {

/// Where the arrow's tip goes to show a slot of the cart from its right, and how it turns for that.
constexpr Point kBesideSlot{70, 40};
constexpr double kFromRight = 90;

}  // namespace

void ShopTutorial::begin(Point first_good) {
    ftue_item_ = first_good;
    go_to(pick);
}

void ShopTutorial::track_shelf_click(Point slot) {
    ftue_cart_ = slot;
    if (step_ == pick && ++shelf_click_ == 2) go_to(put_back);
}

void ShopTutorial::track_cart_click(bool cart_empty) {
    if (step_ != put_back && step_ != pay) return;
    if (cart_empty) return go_to(pick);
    if (step_ == put_back) go_to(pay);
}

bool ShopTutorial::track_register_click() {
    if (step_ == pay) go_to(confirming);
    return !active();
}

void ShopTutorial::back_to_last_step() {
    if (step_ == confirming) go_to(pay);
}

void ShopTutorial::mark_completed() {
    room_.core.inv.ensure<ShopFtue>()->completed = true;
    step_ = off;
}

void ShopTutorial::go_to(Step step) {
    step_ = step;
    shelf_click_ = 0;
    shown_.discard();
    if (!active()) return;

    const Point centre = room_.core.env.centre();
    const bool from_side = points_at_cart_from_side(room_.core.env);
    const StepOptions steps[] = {
        // Below the good as it stands, which is smaller where the room has shrunk.
        {.position = centre / 2, .point_at = ftue_item_ + Point{0, 30} * room_.scale, .rotation = 55},
        {.position = centre,
         .point_at = ftue_cart_ + (from_side ? kBesideSlot : Point{}),
         .rotation = from_side ? kFromRight : 0},
        {.position = centre, .point_at = room_.keeper_place, .rotation = 70},
    };
    StepOptions options = steps[step - pick];
    options.text = room_.kit.strings.getindex(
        mobile_or_desktop<const char*>("#shop_tutorial_mobile", "#shop_tutorial_desktop"), step);
    shown_ = show_tutorial_step(*room_.lesson, room_.kit, options, *room_.parent());
}

}  // namespace pellvane::store
