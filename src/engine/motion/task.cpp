/*
 * Decides when a task may run and when its callbacks can be destroyed, and lets handles act on
 * tasks that may be gone.
 */
#include "engine/motion/task.hpp"

#include "engine/motion/scope.hpp"

namespace pellvane {

void Task::end() {
    if (ended_) return;
    ended_ = true;
    owner = target = nullptr;
    // A callback that ends its own task must not be destroyed while it runs.
    if (calls_ == 0) drop_callbacks();
}

bool Task::running() const {
    if (ended_ || paused) return false;
    return kind == Kind::listener || !((owner && owner->held()) || (target && target->held()));
}

Task::Calling::~Calling() {
    // Calls may nest, so only the outermost one drops the callbacks.
    if (--task_.calls_ == 0 && task_.ended_) task_.drop_callbacks();
}

void Handle::cancel() const {
    if (const auto task = task_.lock()) task->end();
}

void Handle::pause() const {
    if (const auto task = task_.lock()) task->paused = true;
}

void Handle::resume() const {
    if (const auto task = task_.lock()) task->paused = false;
}

bool Handle::active() const {
    const auto task = task_.lock();
    return task && !task->ended();
}

Ms Handle::remaining() const {
    const auto task = task_.lock();
    return task && !task->ended() ? task->remaining() : Ms{0};
}

}  // namespace pellvane
