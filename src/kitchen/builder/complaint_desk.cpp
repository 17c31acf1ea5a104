/*
 * Runs returning complainers through one cycle at a time: a wait, a knock that lasts until the
 * window is free, a timed stay and a departure. The front of the queue is the complaint in
 * progress, and it is popped after its complainer has gone, so a queue that is not empty means a
 * cycle is running.
 */
#include "kitchen/builder/complaint_desk.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Ms kWait = 4000ms;
constexpr Ms kStay = 6000ms;

}  // namespace

ComplaintDesk::ComplaintDesk(Kit& kit, Scope& clock, CustomerLine& line, Group& speech_layer,
                             std::function<bool()> window_is_free)
    : kit_(kit), line_(line), speech_layer_(speech_layer), window_is_free_(std::move(window_is_free)), scope_(clock) {}

void ComplaintDesk::queueUpComplainer(ComplainerRecord complaint) {
    complaints_.push_back(std::move(complaint));
    // A complaint that joins a running cycle starts no timer of its own; close_complaint() gets to
    // it.
    if (complaints_.size() == 1) waitForNextComplainer();
}

void ComplaintDesk::waitForNextComplainer() {
    scope_.after(kWait, [this] { hereComesAComplainer(); });
}

void ComplaintDesk::hereComesAComplainer() {
    kit_.core.log.info("Here comes a complainer!");
    line_.set_dimmed(true);
    knocking_ = true;
    tryAndInterruptWindowSession();
    if (knocking_) kept_waiting.emit();
}

void ComplaintDesk::tryAndInterruptWindowSession() {
    if (!knocking_ || !window_is_free_()) return;
    // Lowered before the visit begins, so a repeated call cannot let the same complainer in twice.
    knocking_ = false;
    complainer_ = line_.add<Complainer>(kit_, speech_layer_, line_.window, complaints_.front());
    stay_ = complainer_->after(kStay, [this] { send_away(); });
    arrived.emit(complaints_.front());
}

bool ComplaintDesk::offer(const std::vector<IngredientCounts>& tacos) {
    // Without a running stay there may be no complainer and an empty queue, so this must come
    // before front().
    if (!stay_.active()) return false;
    if (didPlayerScrewUpOrder(tacos, complaints_.front().order)) {
        complainer_->refuse();
        return false;
    }
    send_away();
    return true;
}

void ComplaintDesk::send_away() {
    stay_.cancel();
    line_.set_dimmed(false);
    complainer_->dismissComplainer([this] { close_complaint(); });
}

void ComplaintDesk::close_complaint() {
    complaints_.pop_front();
    if (haveComplainers()) waitForNextComplainer();
    left.emit();
}

}  // namespace pellvane::kitchen
