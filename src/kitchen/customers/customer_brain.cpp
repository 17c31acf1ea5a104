/*
 * Runs the patience of the customer at the window from one update to the next. configureBehavior
 * resets the clock and listens for taps; each update then either ends the wait and sends the
 * parting words, or sets the face and, in anger, adds noise and fidgeting. All spoken lines go
 * through pick_response, which remembers the last one across customers.
 */
#include "kitchen/customers/customer_brain.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kHappyUntil = 0.25;
constexpr double kAngryFrom = 0.6;
constexpr double kPanickedPatience = 0.75;
constexpr int kPartingLines = 10;
constexpr int kPanickyLines = 5;
constexpr char kTapResponses[] = "#customer_tap_responses";

Face face_for(Mood mood) {
    return mood == Mood::happy ? Face::happy : mood == Mood::normal ? Face::neutral : Face::angry;
}

}  // namespace

// The limits belong to the worse mood: with 36.5 s of patience a customer is normal from 9.125 s
// and angry from 21.9 s.
Mood mood_at(double wait_share) {
    return wait_share < kHappyUntil ? Mood::happy : wait_share < kAngryFrom ? Mood::normal : Mood::angry;
}

void CustomerBrain::configureBehavior(LineCustomer& customer, const CustomerOrder& order, bool panicked) {
    scope_.clear();
    customer_ = &customer;
    recipe_name_ = kit_.strings.getString(order.recipes.front().recipe->name);
    waited_ = 0ms;
    // One taco gives 36.5 s, or 27.375 s when panicked.
    patience_ = patience_for(order.recipes.size()) * (panicked ? kPanickedPatience : 1);
    panicked_ = panicked;
    paused_ = yelled_ = false;
    if (panicked) setupForNextFidgetHops();
    scope_.listen(customer.tapped(), [this](const TapEvent&) {
        answer_tap();
        return true;
    });
}

void CustomerBrain::finish() {
    if (customer_) customer_->stand_still();
    customer_ = {};
}

void CustomerBrain::update(Ms dt) {
    if (paused_ || !customer_) return;
    if (!pause_wait) waited_ += dt;
    if (waited_ >= patience_) {
        // Must come before the signal: a listener may start on the next customer at once, and
        // finishing afterwards would drop that one.
        finish();
        return waited_too_long.emit(pickRandomResponse("#waited_too_long_reponse_", kPartingLines));
    }
    show_mood();
    if (getMood() == Mood::angry) fume(dt);
}

void CustomerBrain::show_mood() {
    if (!customer_->inMoodSwing()) customer_->show_face(face_for(getMood()));
}

void CustomerBrain::fume(Ms dt) {
    // Runs on every update while angry, so the flag keeps the cry to once a customer.
    if (!std::exchange(yelled_, true)) kit_.sound.taco_upset(customer_->who.gender);
    if (!beep_cool_down_.active()) {
        kit_.sound.timer_beep();
        beep_cool_down_ = scope_.after(1s, [] {});
    }
    if (panicked_ && !customer_->hopping()) fidget(dt);
}

void CustomerBrain::fidget(Ms dt) {
    // Counts only while the customer is angry and not hopping, so the first fidget comes some
    // seconds after the mood turns.
    until_fidget_ -= dt;
    if (until_fidget_ > 0ms) return;
    customer_->hop(kit_.core.rnd(4, 8));
    customer_->say(pickRandomResponse("#panicky_dialog_", kPanickyLines));
    setupForNextFidgetHops();
}

void CustomerBrain::setupForNextFidgetHops() {
    until_fidget_ = 1s * kit_.core.rnd(5, 10);
}

void CustomerBrain::answer_tap() {
    if (!customer_ || tap_cool_down_.active()) return;
    tap_cool_down_ = scope_.after(2s, [] {});
    std::vector<std::string> texts;
    // Asks for at least one text even if the count is 0, so the list is never empty here.
    for (int n = 1; n <= std::max(1, kit_.strings.count(kTapResponses)); ++n) {
        texts.push_back(fill_in(kit_.strings.getindex(kTapResponses, n), {recipe_name_}));
    }
    customer_->say(pick_response(std::move(texts)), 3000ms);
}

std::string CustomerBrain::pick_response(std::vector<std::string> texts) {
    // After "A", a choice of "A" and "B" gives "B". If "A" was the only one, the list is now empty
    // and "A" is said again.
    std::erase(texts, previous_response_);
    if (!texts.empty()) previous_response_ = kit_.core.rnd.pick(texts);
    return previous_response_;
}

std::string CustomerBrain::pickRandomResponse(const std::string& id_stem, int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.push_back(kit_.strings.getString(id_stem + std::to_string(n)));
    return pick_response(std::move(texts));
}

}  // namespace pellvane::kitchen
