/*
 * Builds a run's states on demand and moves the run from one to the next. `set_state` first makes
 * sure that the change is allowed and the target exists, then tells the outgoing and the incoming
 * state of it. `changing_` is raised meanwhile, so a hook that asks for another change is refused.
 */
#include "road/run/state_machine.hpp"

#include "engine/base/log.hpp"
#include "road/run/run.hpp"

namespace pellvane {

RunState::RunState(Run& run) : run_(run), scope_(run.engine) {}

std::unique_ptr<RunState> StateRegistry::make(StateId id, Run& run) const {
    const auto found = factories_.find(id);
    return found == factories_.end() ? nullptr : found->second(run);
}

RunState* StateMachine::get_state(StateId id) {
    // For an unregistered id the entry stays in the map without a state, and the next request
    // tries to build it again.
    if (!instances_[id].state) add_state(id);
    return instances_[id].state.get();
}

void StateMachine::add_state(StateId id) {
    const std::string name(name_of(id));
    std::unique_ptr<RunState> fresh = registry_.make(id, run_);
    if (!fresh) return log_.error("Unable to find state by id: " + name);
    Instance& instance = instances_[id];
    if (instance.state) {
        log_.warning("Overriding state previously associated with tag: " + name);
        replaced_.push_back(std::move(instance.state));
    }
    // Assigning a whole new entry also clears `initialized`, so the replacement gets its own
    // `on_initialize`.
    instance = {.state = std::move(fresh)};
}

void StateMachine::set_state(StateId id, StateChange change) {
    if (!may_change() || !get_state(id)) return;
    change.target = id;
    changing_ = true;
    if (current_) leave(*current_, change);
    enter(instances_[id], change);
    changing_ = false;
    current_id_ = id;
}

bool StateMachine::may_change() const {
    if (changing_) {
        log_.error(
            "Attempting to set the state during a state change! This could cause uexpected behavior and is not "
            "allowed.");
        return false;
    }
    if (current_ && current_->is_final()) {
        log_.error("Attempting to change away from a state marked as final!");
        return false;
    }
    return true;
}

void StateMachine::leave(RunState& state, const StateChange& change) {
    if (change.pause) state.scope_.pause();
    state.on_transition_away(change);
}

void StateMachine::enter(Instance& instance, const StateChange& change) {
    current_ = instance.state.get();
    // Done at every entry, not just after a pause, so a state that was paused and is then begun
    // anew does not keep its timers frozen.
    current_->scope_.resume();
    if (!std::exchange(instance.initialized, true)) current_->on_initialize();
    current_->on_transition_to(change);
}

void StateMachine::update(Ms elapsed) {
    if (current_) current_->update(elapsed);
}

void StateMachine::shutdown() {
    // Cleared before the states go, so it never points to a destroyed one.
    current_ = nullptr;
    instances_.clear();
    replaced_.clear();
}

}  // namespace pellvane
