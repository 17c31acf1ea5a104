/*
 * Measures a trip in gas units and reports what falls due on the way. `advance` moves one elapsed
 * distance, against which the spawns and events check their own next points. A jump moves the same
 * distance and then winds each kind past it, so nothing skipped turns up later.
 */
#include "road/run/route.hpp"

#include <algorithm>

#include "core/random.hpp"
#include "engine/base/log.hpp"
#include "road/stage/zones.hpp"

namespace pellvane {
namespace {

// In gas units.
constexpr double kSignInterval = 0.3;
constexpr double kFirstSignJitter = 0.05;
constexpr double kSignJitter = 0.1;
constexpr double kExtraInterval = 0.15;
constexpr double kQuietStretch = 0.1;

double jitter(Random& rnd, double spread) {
    return (rnd() - 0.5) * spread;
}

}  // namespace

// Steps on from the point that was due, not from `elapsed`, so the spacing holds when a call comes
// late. With an interval of 0.15 and 0.4 elapsed, two calls succeed, for 0.15 and 0.30, and the
// third waits for 0.45.
bool Route::Cadence::take(double elapsed) {
    if (elapsed < next) return false;
    next += interval;
    return true;
}

void Route::Cadence::skip_to(double elapsed) {
    while (next < elapsed) next += interval;
}

Route::Route(double length, const ZoneRecord& zone, Random& rnd, Log& log)
    : rnd_(rnd),
      log_(log),
      target_(length),
      signs_{kSignInterval, kSignInterval + jitter(rnd, kFirstSignJitter)},
      extras_{kExtraInterval},
      animals_{1 / zone.animal_rate},
      hazards_{1 / zone.hazard_rate},
      enemies_per_gas_(zone.spawns),
      enemy_count_(static_cast<int>(length * zone.spawns)) {}

Route::Due Route::advance(double gas) {
    elapsed_ += gas;
    if (elapsed_ >= target_ - kQuietStretch) return {};
    return {.sign = take_sign(),
            .extra = extras_.take(elapsed_),
            .animal = animals_.take(elapsed_),
            .hazard = hazards_.take(elapsed_),
            .enemy = take_enemy(),
            .event = take_event()};
}

bool Route::take_sign() {
    if (!signs_.take(elapsed_)) return false;
    // Moves the stored point itself, so the shift carries over to later signs: a draw of 0.8 puts
    // them 0.03 further on.
    signs_.next += jitter(rnd_, kSignJitter);
    return true;
}

// Counted from 0, enemy n is due at n / `enemies_per_gas_`. A length of 2.5 at 3 per unit makes 7
// enemies, the last at 2.0.
bool Route::take_enemy() {
    if (next_entity_ >= enemy_count_ || elapsed_ < enemy_position()) return false;
    ++next_entity_;
    return true;
}

Callback Route::take_event() {
    if (next_event_ == events_.size() || elapsed_ < events_[next_event_].at) return {};
    return events_[next_event_++].action;
}

double Route::get_remaining_distance() const {
    return std::max(0.0, target_ - elapsed_);
}

std::vector<Callback> Route::set_remaining_distance(double remaining) {
    elapsed_ = target_ - remaining;
    for (Cadence* cadence : {&signs_, &extras_, &animals_, &hazards_}) cadence->skip_to(elapsed_);
    while (take_enemy()) {
    }

    std::vector<Callback> passed;
    while (Callback action = take_event()) passed.push_back(std::move(action));
    return passed;
}

void Route::add_event(double at, Callback action) {
    const auto place = std::ranges::lower_bound(events_, at, {}, &Event::at);
    // Inserting before `next_event_` would shift the events already run and make one run again.
    // With events at 1 and 2 and the first one run, 1.5 goes in between, but 1 is refused.
    if (static_cast<std::size_t>(place - events_.begin()) < next_event_) {
        return log_.warning("Event to be added has already been passed.");
    }
    events_.insert(place, {at, std::move(action)});
}

}  // namespace pellvane
