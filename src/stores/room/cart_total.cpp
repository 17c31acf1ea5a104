/*
 * Shows an amount on a framed plate and keeps the whole plate between two x limits. New amounts
 * and new limits both go through one layout step, which sizes the plate around the text and
 * derives the scale and the x from it. Sliding in and stowing animate y under one tag, and the
 * pulse animates yScale under another, so either can be cancelled without touching the other.
 */
#include "stores/room/cart_total.hpp"

#include <algorithm>

#include "core/core.hpp"

namespace pellvane::store {
namespace {

constexpr Color kCovered = Color::bytes(120, 230, 90);
constexpr Color kShort = Color::bytes(240, 70, 60);
/// Low enough that the shop's plate, high up by the top edge, stays on the canvas.
constexpr Size kPadding{56, 6};
constexpr char kPulse[] = "pulse";
constexpr double kPulseStretch = 1.25;
constexpr char kSlide[] = "slide";
constexpr double kStowedY = -200;

}  // namespace

CartTotal::CartTotal(Group& parent, Kit& kit, Currency currency, Point resting_place)
    : Group(parent),
      kit_(kit),
      resting_x_(resting_place.x),
      resting_y_(resting_place.y),
      box_(add_framed_plate(*this, {})),
      number_(add_text({.font = number_font, .fontSize = 100})) {
    place({.x = resting_place.x, .y = kStowedY, .visible = false, .name = "cart-total"});
    if (currency == Currency::cash) dollar_ = add_text({.text = "$", .font = kit.core.env.order_font, .fontSize = 76});
}

void CartTotal::show(int amount, bool covered) {
    number_->set_text(std::to_string(amount));
    number_->fill = covered ? kCovered : kShort;
    lay_out();
    // The exchange makes the total visible and tells whether it already was: the first amount
    // slides it in, and later ones fall through to the pulse.
    if (!std::exchange(isVisible, true)) {
        tween({.y = resting_y_, .time = 300ms, .easing = ease::out_quint, .tag = kSlide});
        return;
    }
    // Drops a pulse that is still running, so that two do not drive yScale at once.
    cancel_tweens(kPulse);
    const auto shrink = [this] { tween({.yScale = fit_, .time = 100ms, .tag = kPulse}); };
    tween({.yScale = fit_ * kPulseStretch, .time = 100ms, .tag = kPulse, .on_complete = shrink});
}

void CartTotal::stow(bool stowed) {
    if (!isVisible) return;
    cancel_tweens(kSlide);
    tween({.y = stowed ? kStowedY : resting_y_, .time = 800ms, .easing = ease::in_out_back, .tag = kSlide});
}

void CartTotal::keep_between(double left, double right) {
    left_limit_ = left;
    right_limit_ = right;
    lay_out();
}

void CartTotal::lay_out() {
    double across = number_->width();
    if (dollar_) {
        // A number 100 wide with a sign 40 wide puts the sign at -50 and the number at 20, so the
        // pair spans -70 to 70 and stays centred.
        const double side = kit_.strings.reverse_dollarsign() ? 1 : -1;
        dollar_->place({.x = side * number_->width() / 2, .fill = number_->fill});
        number_->x = -side * dollar_->width() / 2;
        across += dollar_->width();
    }
    box_->set_size({across + kPadding.width, number_->height() + kPadding.height});
    // Limits of 100 and 400 around a plate 400 wide give 300 / 400 = 0.75. Half the scaled plate
    // is then 150, which leaves 250 as the one possible x. Limits not yet set are infinite and
    // give 1.
    fit_ = std::min(1.0, (right_limit_ - left_limit_) / box_->width());
    set_scale(fit_);
    const double half = fit_ * box_->width() / 2;
    // std::clamp needs its bounds in order, so the upper one is never let below the lower.
    x = std::clamp(resting_x_, left_limit_ + half, std::max(left_limit_ + half, right_limit_ - half));
}

}  // namespace pellvane::store
