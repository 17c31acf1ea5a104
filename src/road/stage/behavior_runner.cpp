/*
 * Takes named behaviours off a queue and steps an entity through each: opening events, sequences
 * in order, closing events, then the next behaviour. Sprite events report progress, but the end of
 * a sequence only sets `advance_`, and `update` does the moving on. Since an event may call back
 * into the runner, `drop_current` changes `turn_` and `run` compares it after each event. When
 * `run` gives false, `current_` may be null or another record, so the caller must return without
 * touching it.
 */
#include "road/stage/behavior_runner.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "road/stage/entity.hpp"

namespace pellvane {

namespace {

void fire(const Callback& event) {
    event();
}

void fire(const auto& event) {
    event.func();
}

constexpr auto kEveryEvent = [](const auto&) { return true; };

}  // namespace

void BehaviorRunner::add_module(BehaviorModule module) {
    remove_module();
    module_ = std::make_shared<BehaviorModule>(std::move(module));
    listener_ = entity_.listen(entity_.sprite->events, [this](const SpriteEvent& event) { on_sprite_event(event); });
}

void BehaviorRunner::remove_module() {
    listener_.cancel();
    drop_current();
    queue_.clear();
    current_default.clear();
    // One of its own events may be running.
    entity_.engine().retire(std::exchange(module_, nullptr));
}

void BehaviorRunner::drop_current() {
    ++turn_;
    current_ = nullptr;
    current_name_.clear();
    current_animation_.clear();
    started_sequences_ = 0;
    advance_ = false;
}

void BehaviorRunner::insert_behavior(std::size_t position, const BehaviorNames& names) {
    if (!module_) return;
    position = std::min(position, queue_.size());
    for (const std::string& name : names) {
        if (!module_->contains(name)) {
            return entity_.engine().log.error(
                fmt::format("Invalid behavior ( {} ) provided to insert_behavior.", name));
        }
        // Stepping the position keeps the given order: {a, b} put in at 0 before c gives a, b, c.
        // Names ahead of an unknown one stay queued.
        queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(position++), name);
    }
}

void BehaviorRunner::next_behavior() {
    if (!module_) return;
    Log& log = entity_.engine().log;
    if (queue_.empty() && !current_default.empty()) push_behavior({current_default});
    if (queue_.empty()) return log.warning("No behavior set for entity!");

    drop_current();
    current_name_ = queue_.front();
    queue_.pop_front();
    current_ = &module_->at(current_name_);
    // Replaced before the `pre` events run, so an event can still choose another default for this
    // behaviour.
    current_default = current_->default_next;
    if (!run(current_->pre, kEveryEvent)) return;
    log.info(fmt::format("Next behavior for {}: {}", entity_.name, current_name_));
    advance_behavior();
}

void BehaviorRunner::advance_behavior() {
    if (!current_) return;
    // With two sequences, counts 0 and 1 start them, and the third call finds 2 and finishes.
    if (started_sequences_ == current_->anims.size()) return finish_behavior();
    const std::string& sequence = current_->anims[started_sequences_++];
    current_animation_ = sequence;
    entity_.engine().log.info(fmt::format("Advancing {} for {}: {}", current_name_, entity_.name, sequence));
    if (run(current_->prestep, [&](const SequenceEvent& event) { return event.anim == sequence; })) {
        entity_.play_animation(current_animation_);
    }
}

void BehaviorRunner::finish_behavior() {
    if (!run(current_->post, kEveryEvent)) return;
    entity_.engine().log.info(fmt::format("Ending {} for {}", current_name_, entity_.name));
    drop_current();
    next_behavior();
}

void BehaviorRunner::interrupt_behavior(const BehaviorNames& names) {
    if (!module_) return;
    Log& log = entity_.engine().log;
    log.info(fmt::format("Interrupting with: {}", fmt::join(names, ", ")));
    if (current_ && !may_interrupt()) {
        return log.warning(fmt::format("Unable to interrupt {} as it is not interruptible!", current_name_));
    }
    // A running behaviour is replaced at once, so the names go to the front. When idle they go to
    // the back, and what was queued earlier starts first.
    insert_behavior(current_ ? 0 : queue_.size(), names);
    next_behavior();
}

bool BehaviorRunner::may_interrupt() const {
    const std::vector<bool>& steps = current_->step_interruptible;
    if (!current_->interruptible || steps.empty()) return current_->interruptible;
    // The count is one ahead of the index: while the first sequence plays it is 1 and place 0 is
    // read. Before the first sequence, or past the end of the list, the answer is no.
    return started_sequences_ >= 1 && started_sequences_ <= steps.size() && steps[started_sequences_ - 1];
}

void BehaviorRunner::update() {
    if (std::exchange(advance_, false)) advance_behavior();
}

void BehaviorRunner::on_sprite_event(const SpriteEvent& event) {
    const bool ended = event.phase == SpriteEvent::Phase::ended;
    if (!current_ || (!ended && event.phase != SpriteEvent::Phase::next)) return;
    // A late event from a replaced sequence must not advance the new one.
    if (event.sequence != current_animation_) {
        return entity_.engine().log.warning(
            fmt::format("Current animation has changed since it was set by the behavior system! {} {}", event.sequence,
                        current_animation_));
    }
    if (ended) {
        // Set before the `step` events, because one of them may start another behaviour.
        // `drop_current` then clears the flag; set afterwards, it would cut short the new
        // behaviour's first sequence.
        advance_ = true;
        run(current_->step, [&](const SequenceEvent& at) { return at.anim == event.sequence; });
    } else {
        run(current_->animstep,
            [&](const FrameEvent& at) { return at.anim == event.sequence && at.step == event.frame; });
    }
}

template <class Event, class Filter>
bool BehaviorRunner::run(const std::vector<Event>& events, Filter wanted) {
    const int turn = turn_;
    for (const Event& event : events) {
        if (wanted(event)) fire(event);
        if (turn != turn_) return false;
    }
    return true;
}

}  // namespace pellvane
