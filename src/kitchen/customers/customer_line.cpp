/*
 * Moves a row of customers past the window. A move sends the front one off and the others up a
 * place, and counts the walks that are still going on. Only when the last has ended is the leaver
 * taken out, a newcomer brought in if the line wraps, and either a queued move started or the end
 * announced. Until then the leaver is still at the front of the list, and the next customer is at
 * place 1.
 */
#include "kitchen/customers/customer_line.hpp"

#include <cmath>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/dance.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Point kWindowFromCentre{-300, -180};
constexpr double kSpacing = 200;
constexpr double kSpeechY = 125;
constexpr double kStride = 95;
constexpr double kBobDepth = 50;
constexpr Ms kWalkOffTime = 2000ms;
constexpr double kLastWordsShare = 0.7;
constexpr Ms kMoveUpTime = 1000ms;
constexpr double kDimmed = 0.5;

}  // namespace

LineCustomer::LineCustomer(Group& parent, const CustomerRecord& of, Kit& kit, Group& speech_layer, Point at)
    : Speaker(parent, of, kit, speech_layer, kSpeechY), rest_y_(at.y) {
    place({.at = at, .name = "customer_" + of.id});
    blink_after(1s * kit.core.rnd(2, 3));
}

void LineCustomer::walk_to(double target_x, Ms time, Ms delay, Callback on_arrival) {
    stand_still();
    // Whole strides only: moving up one place of 200 takes 200 / 95, so 2. A walk shorter than 95
    // has none and does not bob.
    const double steps = std::floor(std::abs(target_x - x) / kStride);
    // The start is taken now and not after the delay, so x must be right before the call.
    const auto stride = [this, steps, from = x, target_x](double progress) {
        set_position({std::lerp(from, target_x, progress), rest_y_ + kBobDepth * zigzag(progress * steps)});
    };
    tween_value({.time = time, .delay = delay, .on_update = stride, .on_complete = std::move(on_arrival)});
}

void LineCustomer::stop_blinking() {
    blinks_ = false;
    blink_.cancel();
}

void LineCustomer::on_new_face() {
    // A blink is left out because the timer that ends it uses the same handle; a new wait would
    // cancel it and leave the eyes shut.
    if (blinks_ && face() != Face::blink) blink_after(2s + 6s * kit_.core.rnd());
}

void LineCustomer::blink_after(Ms wait) {
    blink_.cancel();
    blink_ = after(wait, [this] {
        const Ms length = 200ms + 100ms * kit_.core.rnd();
        show_face(Face::blink, length);
        // Going back to neutral is a new face in its turn, which sets up the next blink.
        blink_ = after(length, [this] { show_face(Face::neutral); });
    });
}

CustomerLine::CustomerLine(Group& parent, Kit& kit, Group& speech_layer,
                           const std::vector<const CustomerRecord*>& queue)
    : Group(parent), window(kit.core.env.centre() + kWindowFromCentre), kit_(kit), speech_layer_(&speech_layer) {
    for (const CustomerRecord* who : queue) addCustomerToBack(*who);
    if (!empty()) kit.sound.taco_hi(customers_.front()->who.gender);
}

LineCustomer& CustomerLine::addCustomerToBack(const CustomerRecord& who) {
    const Point slot{slot_x(customers_.size()), window.y};
    customers_.push_back(add<LineCustomer>(who, kit_, *speech_layer_, slot));
    // Whoever stands further back is drawn behind those ahead.
    customers_.back()->to_back();
    return *customers_.back();
}

double CustomerLine::slot_x(std::size_t place) const {
    return window.x + kSpacing * static_cast<double>(place);
}

void CustomerLine::moveLineForward(Arrival on_arrival, Callback on_walked_off) {
    // One move at most waits for the current one, and only its arrival callback is kept.
    if (moving() && !queued_move_) queued_move_ = on_arrival;
    if (moving() || empty()) return;
    kit_.sound.walk_up();
    moving_ = true;
    // Set before the first walk starts, as each walk takes one off at its end. With three
    // customers, one walks off and two move up, and the third to finish shortens the line.
    walkers_ = customers_.size();
    walk_off([this, on_walked_off = std::move(on_walked_off)] {
        if (on_walked_off) on_walked_off();
        walk_ended();
    });
    for (std::size_t place = 1; place < customers_.size(); ++place) move_up(place, on_arrival);
}

void CustomerLine::walk_off(Callback on_walked_off) {
    LineCustomer& leaver = *customers_.front();
    leaver.after(kWalkOffTime * kLastWordsShare, [&leaver] { leaver.fall_silent(); });
    leaver.walk_to(-leaver.content_width(), kWalkOffTime, 0ms, std::move(on_walked_off));
}

/// Each one sets off when the one ahead has gone half way.
void CustomerLine::move_up(std::size_t place, Arrival on_arrival) {
    LineCustomer& customer = *customers_[place];
    const bool next = place == 1;
    if (next) customer.show_face(Face::happy);
    // Place 1 sets off after 1000 ms, place 2 after 1500 ms and place 3 after 2000 ms.
    const Ms delay = kWalkOffTime / 2 + kMoveUpTime / 2 * static_cast<double>(place - 1);
    customer.walk_to(slot_x(place - 1), kMoveUpTime, delay, [this, &customer, next, arrive = std::move(on_arrival)] {
        if (next) {
            // The callback comes before the greeting, while the customer is still second in the
            // list.
            arrive(customer);
            greet(customer);
        }
        walk_ended();
    });
}

void CustomerLine::greet(LineCustomer& customer) {
    customer.say(kit_.strings.getString("#customer-hello"), 2500ms);
    kit_.sound.taco_hi(customer.who.gender);
}

void CustomerLine::walk_ended() {
    if (--walkers_ == 0) shortenLine();
}

void CustomerLine::shortenLine() {
    customers_.front()->remove();
    // Done only after all the walks, since they find their customers and slots by place.
    customers_.erase(customers_.begin());
    tint_front();
    // The move is not over until the newcomer has arrived, so moving() stays true and further
    // calls are queued.
    if (wraps) return bring_newcomer();
    finish_move();
}

void CustomerLine::bring_newcomer() {
    const std::string id = kit_.core.rnd.pick(customer_ids());
    LineCustomer& newcomer = addCustomerToBack(*find_customer(id));
    // The newcomer was added in its slot; this keeps that x as the goal and puts it beyond the
    // right edge to walk in from.
    const double slot = std::exchange(newcomer.x, kit_.core.env.W + newcomer.width());
    newcomer.walk_to(slot, kMoveUpTime, 0ms, [this] { finish_move(); });
}

void CustomerLine::finish_move() {
    // Cleared first, or the queued move would only be queued again. If that move starts, the
    // signal waits for its end; if the line is empty, it is sent now.
    moving_ = false;
    if (auto queued = std::exchange(queued_move_, std::nullopt)) moveLineForward(*queued);
    if (!moving()) moved.emit();
}

void CustomerLine::set_dimmed(bool dimmed) {
    const auto fade = [this](double level) {
        brightness_ = level;
        tint_front();
    };
    // Starts from the present level, so turning back halfway through a fade does not make it jump.
    tween_value({.from = brightness_, .to = dimmed ? kDimmed : 1, .time = 350ms, .on_update = fade});
}

void CustomerLine::set_paused(bool paused) {
    for (const auto& customer : customers_) paused ? customer->freeze() : customer->thaw();
}

void CustomerLine::tint_front() {
    // The level belongs to the line and not to a customer, so whoever comes to the front takes it
    // on.
    if (!empty()) customers_.front()->fill = Color::grey(brightness_);
}

}  // namespace pellvane::kitchen
