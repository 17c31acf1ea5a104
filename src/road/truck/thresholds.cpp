#include "road/truck/thresholds.hpp"

#include <algorithm>

namespace pellvane {

void ThresholdEvents::add(double amt, Callback func) {
    const auto lower = std::ranges::find_if(events_, [&](const Event& event) { return event.amt < amt; });
    events_.insert(lower, {amt, std::move(func)});
}

void ThresholdEvents::fire(double value) {
    // The cursor moves first, so an event that deals more damage only reaches later ones.
    while (next_ < events_.size() && events_[next_].amt * max >= value) {
        const Callback func = events_[next_++].func;
        func();
    }
}

}  // namespace pellvane
