/*
 * Keeps the chosen goods, a picture of each and the floor slot of each id in step. put_in adds to
 * all three and take_out undoes it; a slot is freed only with the last good of its id, so rockets
 * share one. Copies that leave are dropped from the list first and removed when their flight ends.
 * may_take_out and taken_out are called without a check, so both must be set before a copy can be
 * touched.
 */
#include "stores/garage/garage_cart.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "stores/stock/garage_stock.hpp"

namespace pellvane::store {
namespace {

constexpr double kFirstSlotX = 340;
constexpr double cart_x_inc = 200;

// Above the bottom edge.
constexpr double kSlotRise = 90;
constexpr double kCountRise = 190;

/// The copy takes no more touches, and is removed where it lands.
void fly_away(Picture& copy, Tween flight, const Callback& landed = {}) {
    flight.on_complete = [&copy, landed] {
        if (landed) landed();
        copy.remove();
    };
    copy.name.clear();
    copy.touched().clear();
    // The copy may still be on its flight into the cart, which would pull against the new one.
    copy.cancel_tweens();
    copy.tween(std::move(flight));
}

void fly_home(Picture& copy, const Good& good, Ms time) {
    fly_away(copy, {.x = good.place.x, .y = good.place.y, .scale = good.shelf_scale, .time = time},
             [on_shelf = good.picture] { on_shelf->isVisible = true; });
}

}  // namespace

GarageCart::GarageCart(Group& parent, Kit& kit)
    : Group(parent),
      kit_(kit),
      pictures_(add_group()),
      rocket_label_(add_group({.y = kit.core.env.H - kCountRise, .visible = false})) {
    // The count stands over the poster's pale caption.
    rocket_label_->add_rounded_rect({76, 44}, 8, {.alpha = 0.6, .fill = colors::black});
    rocket_count_ = create_shadowed_text(*rocket_label_, {.font = number_font, .fontSize = 40});
}

Point GarageCart::slot_of(const std::string& id) const {
    const double y_of_slots = kit_.core.env.H - kSlotRise;
    if (const auto held = cart_x_.find(id); held != cart_x_.end()) return {held->second, y_of_slots};
    // With 340 and 740 taken, the search gives 540. Equality works for these doubles because all
    // slots come from the same additions.
    double slot = kFirstSlotX;
    while (std::ranges::any_of(cart_x_, [&](const auto& taken) { return taken.second == slot; })) slot += cart_x_inc;
    return {slot, y_of_slots};
}

void GarageCart::put_in(const Good& good) {
    const Point slot = slot_of(good.id);
    cart_.add(good.id);
    cart_x_[good.id] = slot.x;
    const auto copy = good.send_copy(*pictures_, slot, ease::linear);
    copy->on_touch(on_release([this, picture = copy.get()] {
        if (may_take_out()) take_out(*picture);
    }));
    copies_.push_back({copy, good});
    good.picture->isVisible = good.id == kRockets;
    update_rocket_count();
    kit_.sound.play("countup");
}

void GarageCart::take_out(const Picture& picture) {
    // Searched by picture, as several rockets have the same id.
    const auto found = std::ranges::find_if(copies_, [&](const Copy& copy) { return copy.picture == &picture; });
    // Copied out, because erase destroys the entry while its picture and good are still needed.
    const Copy copy = *found;
    copies_.erase(found);
    fly_home(*copy.picture, copy.good, 300ms);
    cart_.take(copy.good.id);
    if (!cart_.holds(copy.good.id)) cart_x_.erase(copy.good.id);
    update_rocket_count();
    kit_.sound.play("countdown");
    taken_out();
}

void GarageCart::empty_cart(bool paid) {
    for (const Copy& copy : std::exchange(copies_, {})) {
        if (paid) {
            fly_away(*copy.picture, {.x = -100, .y = kit_.core.rnd(kit_.core.env.H), .time = 500ms});
        } else {
            fly_home(*copy.picture, copy.good, 500ms);
        }
    }
    cart_ = {};
    cart_x_.clear();
    update_rocket_count();
}

void GarageCart::update_rocket_count() {
    const int rockets = cart_.count(kRockets);
    rocket_count_->setText("x" + std::to_string(rockets));
    // A single rocket shows no number. With none in the cart slot_of gives a free slot, but the
    // label is hidden.
    rocket_label_->place({.x = slot_of(kRockets).x, .visible = rockets > 1});
}

}  // namespace pellvane::store
