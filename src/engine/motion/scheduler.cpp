/*
 * Counts the frames and drives timers and tweens through each step. Tasks that end stay in their
 * lists until the next begin_step, so the walks in run_timers and run_tweens never have an entry
 * erased under them, though callbacks may append. `leftover_` passes the unused time of a finished
 * tween to those its completion starts.
 */
#include "engine/motion/scheduler.hpp"

#include <algorithm>

#include "engine/motion/timed_tasks.hpp"

namespace pellvane {

namespace {
constexpr auto has_ended = [](const auto& task) { return task->ended(); };
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

std::size_t Scheduler::task_count() const {
    const auto ended = std::ranges::count_if(timers_, has_ended) + std::ranges::count_if(tweens_, has_ended);
    return timers_.size() + tweens_.size() - static_cast<std::size_t>(ended);
}

void Scheduler::begin_step() {
    ++frame_;
    std::erase_if(timers_, has_ended);
    std::erase_if(tweens_, has_ended);
}

void Scheduler::run_timers() {
    // Collected first, so a timer made by a callback waits for a later step, and growth of
    // `timers_` does no harm to these pointers.
    std::vector<TimerTask*> due;
    for (const auto& timer : timers_) {
        if (timer->running() && timer->count_down()) due.push_back(timer.get());
    }
    std::ranges::stable_sort(due, {}, &TimerTask::due_in);
    for (TimerTask* timer : due) {
        // An earlier callback in this loop may have ended or paused this one.
        if (timer->running()) timer->fire();
    }
}

Pose Scheduler::resting(const DisplayObject& object, Pose pose) const {
    std::vector<const TweenTask*> moving;
    for (const auto& tween : tweens_) {
        if (!tween->ended() && tween->moves(object)) moving.push_back(tween.get());
    }
    // The one to land last leaves its value; of two that land together, the later made, as when they run.
    std::ranges::stable_sort(moving, {}, &TweenTask::remaining);
    for (const TweenTask* tween : moving) tween->settle(pose);
    return pose;
}

void Scheduler::run_tweens() {
    // By index, because a tween made by a completion joins this same walk.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenTask& tween = *tweens_[i];
        // The head start replaces the full step once: with 4 ms left over, a follow-up tween
        // advances by 4 ms now and by kStep from then on.
        const Ms time = std::exchange(tween.head_start, std::nullopt).value_or(kStep);
        if (!tween.running() || tween.first_frame > frame_) continue;
        leftover_ = 0ms;
        if (const std::optional<Ms> unused = tween.advance(time)) {
            // Set before the completion runs, since start() copies it into each tween made there.
            leftover_ = unused;
            tween.complete();
        }
    }
    leftover_.reset();
}

std::shared_ptr<Task> Scheduler::add_timer(Ms interval, int times, std::function<void(int)> callback) {
    return timers_.emplace_back(std::make_shared<TimerTask>(interval, times, std::move(callback)));
}

std::shared_ptr<Task> Scheduler::add_tween(DisplayObject& target, Tween tween) {
    return start(std::make_shared<ObjectTweenTask>(target, std::move(tween)));
}

std::shared_ptr<Task> Scheduler::add_tween(ValueTween tween) {
    return start(std::make_shared<ValueTweenTask>(std::move(tween)));
}

std::shared_ptr<Task> Scheduler::start(std::shared_ptr<TweenTask> tween) {
    tween->head_start = leftover_;
    // An instant tween waits a frame; otherwise a chain of completions that each start another
    // could keep run_tweens from returning.
    if (tween->instant()) tween->first_frame = frame_ + 1;
    return tweens_.emplace_back(std::move(tween));
}

}  // namespace pellvane
