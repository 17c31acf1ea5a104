#include "stores/shop/cash_display.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/shakes.hpp"
#include "engine/display/picture.hpp"

namespace pellvane::store {
namespace {

constexpr Point kShown{55, 45};
constexpr double kAmountDrop = 55;
constexpr double kHiddenY = -100;
/// The least room between a long amount and the edges of the screen.
constexpr double kEdgeMargin = 4;

}  // namespace

CashDisplay::CashDisplay(Group& parent, Kit& kit) : Group(parent), kit_(kit) {
    place({.x = kit.core.env.ADJUST_IPHONEX(kShown.x), .y = kHiddenY, .name = "cash"});
    add_picture("_gfx/hud/pvln_cash_hud.png");
    amount_ = create_shadowed_text(*this, {.font = number_font, .fontSize = 40}, {.y = kAmountDrop});
    dollar_ = create_shadowed_text(*this, {.text = "$", .font = number_font, .fontSize = 30}, {.y = kAmountDrop});
    kit.core.messages.add_message<msg::HudUpdate>(*this, [this] { refresh(); });
}

void CashDisplay::slide_in() {
    refresh();
    slide_to(kShown.y);
}

void CashDisplay::slide_out() {
    slide_to(kHiddenY);
}

void CashDisplay::pop() {
    const Environment& env = kit_.core.env;
    grow(*this, {kEdgeMargin, kEdgeMargin, env.W - kEdgeMargin, env.H - kEdgeMargin});
}

void CashDisplay::refresh() {
    amount_->setText(std::to_string(kit_.core.inv.getWholeCount("cash")));
    const double side = kit_.strings.reverse_dollarsign() ? 1 : -1;
    dollar_->x = side * amount_->width() / 2;
    amount_->x = -side * dollar_->width() / 2;
    // A fortune of five figures would run off the left edge: the display moves in to keep it whole.
    x = std::max(kit_.core.env.ADJUST_IPHONEX(kShown.x), kEdgeMargin - local_bounds().xMin);
}

void CashDisplay::slide_to(double target) {
    slide_.cancel();
    slide_ = tween({.y = target, .time = 800ms, .easing = ease::in_out_back});
}

}  // namespace pellvane::store
