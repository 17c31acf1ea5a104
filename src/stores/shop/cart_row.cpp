/*
 * Shows the cart as stacks of picture copies with count labels over a shade, in step with the Cart
 * it holds. Adding or taking out changes the Cart before the labels and the shade are updated,
 * because slots and counts are read from it. When one is taken out, the labels are moved directly,
 * while each copy still in the row hears UpdateCart and slides to its own slot. The constructor
 * fixes the row's start, step and heights once, from the screen and its neighbours.
 */
#include "stores/shop/cart_row.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "stores/rules/shop_rules.hpp"

namespace pellvane::store {
namespace {

constexpr double kFirstSlotX = 375;
constexpr double cart_x_inc = 140;
constexpr double kShadowHeight = 117;
/// Kept between the shade of a full cart and the right edge.
constexpr double kEdgeGap = 8;

// Above the bottom edge.
constexpr double kShadowRise = 68;
constexpr double kSlotRise = 80;
constexpr double kLabelRise = 30;

constexpr Ms kSlide = 500ms;

/// Kept between the goods and the shade under them.
constexpr double kGoodsGap = 4;
/// The most that a low screen squeezes the row.
constexpr double kLeastSqueeze = 0.5;

/// How the row stands up and down: the shade, and within it the slots and the counts.
struct Band {
    double top, bottom;
    double squeeze;  ///< Of the heights within it.

    /// Where something that rises that far above the bottom edge of a full height row stands in it.
    double at(double height, double rise) const { return bottom - (bottom - (height - rise)) * squeeze; }
};

Band band_below(double height, double above) {
    const double bottom = height - kShadowRise + kShadowHeight / 2;
    // The shade's top follows the goods, but its height stays between 58.5 and 117. On a screen
    // 640 high its bottom is at 630.5; goods that end at 540 put its top at 544, so it is 86.5
    // high and the squeeze is about 0.74.
    const double top = std::clamp(above + kGoodsGap, bottom - kShadowHeight, bottom - kShadowHeight * kLeastSqueeze);
    return {top, bottom, (bottom - top) / kShadowHeight};
}

}  // namespace

CartRow::CartRow(Group& parent, Kit& kit, double left, double above)
    : Group(parent),
      kit_(kit),
      first_x_(kFirstSlotX),
      slot_step_(cart_x_inc),
      copies_(add_group()),
      counts_(add_group()) {
    // A full cart's shade reaches half a step past the last slot.
    const double right = kit.core.env.W - kEdgeGap;
    const double reach = (cart_max_items - 0.5) * cart_x_inc;
    // The row moves left just enough to fit, but not past `left`: with W 960 and `left` 100, a
    // start of 375 becomes 322.
    if (first_x_ + reach > right) first_x_ = std::max(left + cart_x_inc / 2, right - reach);
    if (first_x_ + reach > right) {
        // The full cart now shares out the whole width: from 300 to 952 the step is 130.4, and the
        // first slot's middle is at 365.2.
        slot_step_ = (right - left) / cart_max_items;
        first_x_ = left + slot_step_ / 2;
    }
    const Band band = band_below(kit.core.env.H, above);
    slot_y_ = band.at(kit.core.env.H, kSlotRise);
    label_y_ = band.at(kit.core.env.H, kLabelRise);
    shadow_ = add_framed_plate(*this, {slot_step_, band.bottom - band.top},
                               {.x = first_x_, .y = (band.top + band.bottom) / 2, .alpha = 0, .name = "cart-shade"});
    // The copies and counts were added before the shade, which would otherwise cover them.
    shadow_->to_back();
    shadow_->block_input();
}

Point CartRow::slot_of(std::string_view id) const {
    return {first_x_ + cart_.line_of(id) * slot_step_, slot_y_};
}

void CartRow::put_in(const Good& good) {
    cart_.add(good.id);
    Picture* copy = good.send_copy(*copies_, slot_of(good.id), ease::out_quart).get();
    const Handle following = kit_.core.messages.add_message<msg::UpdateCart>(*copy, [this, copy, id = good.id] {
        copy->tween({.x = slot_of(id).x, .time = kSlide, .easing = ease::out_quart});
    });
    copy->on_touch([this, copy, following, id = good.id](const TouchEvent& event) {
        // The handle also marks whether the copy still belongs to the cart: once it is cancelled,
        // touches pass through the falling copy.
        if (!following.active()) return false;
        // may_take_out must be set before a copy can be touched, as an empty std::function throws
        // when called.
        if (event.began() && may_take_out()) {
            // Cancelled first, because take_out sends UpdateCart, which would pull the leaving
            // copy back to a slot.
            following.cancel();
            take_out(*copy, id);
        }
        return true;
    });
    update_label(good.id);
    update_cart_background();
    kit_.sound.play("countup");
}

void CartRow::take_out(Picture& copy, const std::string& id) {
    cart_.take(id);
    copy.name.clear();
    copy.cancel_tweens();
    copy.tween({.x = copy.x + kit_.core.rnd(-15, 15),
                .y = kit_.core.env.H + copy.content_height(),
                .time = 2000ms,
                .easing = ease::out_quart,
                .on_complete = [&copy] { copy.remove(); }});
    if (!cart_.holds(id)) copy.remove();
    update_label(id);
    update_cart_x();
    update_cart_background();
    kit_.sound.play("countdown");
    taken_out();
}

void CartRow::empty_cart() {
    cart_ = {};
    labels_.clear();
    copies_->remove_children();
    counts_->remove_children();
    update_cart_background();
}

void CartRow::update_label(const std::string& id) {
    const double bottom = kit_.core.env.H;
    const int count = cart_.count(id);
    if (count < 2) {
        // The fading label leaves the map at once, so if the count returns to 2 in the meantime, a
        // new label is made and the old one still goes.
        if (const auto gone = labels_.extract(id)) {
            ShadowedText* label = gone.mapped().get();
            label->tween({.alpha = 0, .time = kSlide, .on_complete = [label] { label->remove(); }});
        }
        return;
    }
    Ref<ShadowedText>& label = labels_[id];
    if (!label) {
        const double size = kit_.strings.using_alternate_font() ? 30 : 40;
        label = create_shadowed_text(*counts_, {.font = number_font, .fontSize = size},
                                     {.x = slot_of(id).x, .y = bottom, .alpha = 0});
        label->tween({.y = label_y_, .alpha = 1, .time = kSlide, .easing = ease::out_quart});
    }
    label->setText("x" + std::to_string(count));
}

void CartRow::update_cart_x() {
    for (const auto& [id, label] : labels_)
        label->tween({.x = slot_of(id).x, .time = kSlide, .easing = ease::out_quart});
    kit_.core.messages.send_message<msg::UpdateCart>();
}

void CartRow::update_cart_background() {
    // An empty cart keeps the width of one slot while its shade fades out.
    const int slots = std::max(cart_.kinds(), 1);
    shadow_->cancel_tweens();
    // The middle of the occupied slots: at the full step of 140, three kinds put it 140 right of
    // the first slot, with a width of 420.
    shadow_->tween({.x = first_x_ + (slots - 1) * slot_step_ / 2,
                    .alpha = cart_.empty() ? 0 : 1,
                    .width = slots * slot_step_,
                    .time = kSlide,
                    .easing = ease::out_quart});
}

}  // namespace pellvane::store
