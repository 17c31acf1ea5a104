/*
 * Ties timers, tweens and listeners to the lifetime of an owner. Each new task passes through
 * adopt, which records the owner and keeps a weak reference, so a finished task is not kept alive
 * by the list. Scopes also form a tree of plain pointers, through which a parent clears and holds
 * its children; either side may be destroyed first.
 */
#include "engine/motion/scope.hpp"

#include "engine/engine.hpp"

namespace pellvane {

Owner::~Owner() {
    close();
}

Handle Owner::after(Ms delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Handle Owner::every(Ms interval, Callback callback, int times) {
    return every(interval, std::function<void(int)>([callback = std::move(callback)](int) { callback(); }), times);
}

Handle Owner::every(Ms interval, std::function<void(int)> callback, int times) {
    return adopt(engine_->scheduler.add_timer(interval, times, std::move(callback)));
}

Handle Owner::each_frame(Callback callback) {
    // The kind matters: a frame listener stops while its owner is held, whereas one made by
    // listen() does not.
    return adopt(engine_->scheduler.frame_signal_.connect(Task::Kind::frame, std::move(callback)));
}

Handle Owner::tween(DisplayObject& target, Tween tween) {
    const std::shared_ptr<Task> task = engine_->scheduler.add_tween(target, std::move(tween));
    Owner& moved = target;
    if (&moved != this) {
        task->target = &moved;
        // With the task in both lists, whichever owner ends its tasks first ends the tween, and
        // cancel_tweens on the target reaches it too.
        moved.keep(task);
    }
    return adopt(task);
}

Handle Owner::tween_value(ValueTween tween) {
    return adopt(engine_->scheduler.add_tween(std::move(tween)));
}

void Owner::cancel_tweens(std::string_view tag) {
    for (const auto& task : live_tasks(Task::Kind::tween, tag)) task->end();
}

void Owner::pause_tweens(std::string_view tag) {
    for (const auto& task : live_tasks(Task::Kind::tween, tag)) task->paused = true;
}

void Owner::resume_tweens(std::string_view tag) {
    for (const auto& task : live_tasks(Task::Kind::tween, tag)) task->paused = false;
}

void Owner::cancel_timers() {
    for (const auto& task : live_tasks(Task::Kind::timer, {})) task->end();
}

void Owner::end_tasks() {
    // The list is emptied first, because dropping a callback may run destructors that come back to
    // this owner.
    for (const auto& kept : std::exchange(tasks_, {})) {
        if (const auto task = kept.lock()) task->end();
    }
}

void Owner::close() {
    // Set before the tasks end, so that any task added meanwhile is ended at once by keep().
    closed_ = true;
    end_tasks();
}

Handle Owner::adopt(const std::shared_ptr<Task>& task) {
    task->owner = this;
    keep(task);
    return Handle(task);
}

void Owner::keep(const std::shared_ptr<Task>& task) {
    if (closed_) return task->end();
    // Expired entries are swept only when the vector is about to grow, which spares most calls the
    // walk.
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const auto& kept) { return kept.expired(); });
    tasks_.push_back(task);
}

// The result holds strong references, so callers can end tasks without walking `tasks_` while it
// changes.
std::vector<std::shared_ptr<Task>> Owner::live_tasks(Task::Kind kind, std::string_view tag) const {
    std::vector<std::shared_ptr<Task>> found;
    for (const auto& kept : tasks_) {
        auto task = kept.lock();
        if (task && task->kind == kind && (tag.empty() || task->tag == tag)) found.push_back(std::move(task));
    }
    return found;
}

Scope::Scope(Scope& parent) : Owner(parent.engine()), parent_(&parent) {
    parent.children_.push_back(this);
}

Scope::~Scope() {
    clear();
    // Surviving children must forget this scope, or their held() and destructor would follow a
    // dangling pointer.
    for (Scope* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

void Scope::clear() {
    end_tasks();
    // By index: dropping a callback may destroy a child.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->clear();
}

}  // namespace pellvane
