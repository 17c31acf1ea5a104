#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "road/run/run_state.hpp"

namespace pellvane {

class Log;

/// Which class plays which state: `services.states.add<CopChaseState>(StateId::cop)`.
class StateRegistry {
public:
    using Factory = std::function<std::unique_ptr<RunState>(Run&)>;

    void add(StateId id, Factory factory) { factories_[id] = std::move(factory); }
    template <std::derived_from<RunState> Kind>
    void add(StateId id) {
        add(id, [](Run& run) { return std::make_unique<Kind>(run); });
    }
    /// Null for a state that nobody has added.
    std::unique_ptr<RunState> make(StateId id, Run& run) const;

private:
    std::map<StateId, Factory> factories_;
};

/// Keeps one run in exactly one state at a time.
class StateMachine {
public:
    StateMachine(Run& run, const StateRegistry& registry, Log& log) : run_(run), registry_(registry), log_(log) {}

    /// Refused, and logged, during another change, from a final state, and for a state that is not registered.
    void set_state(StateId id, StateChange change = {});
    /// Nothing before the first change. During a change it is still the outgoing state.
    std::optional<StateId> get_current_state() const { return current_id_; }
    bool is_in(StateId id) const { return current_id_ == id; }
    /// This run's instance, built if need be but not entered; null, and logged, for one that is not registered.
    RunState* get_state(StateId id);
    /// Builds a fresh instance, with a warning if that replaces one.
    void add_state(StateId id);

    void update(Ms elapsed);
    /// Destroys the states.
    void shutdown();

private:
    struct Instance {
        std::unique_ptr<RunState> state;
        bool initialized = false;
    };

    bool may_change() const;
    void leave(RunState& state, const StateChange& change);
    void enter(Instance& instance, const StateChange& change);

    Run& run_;
    const StateRegistry& registry_;
    Log& log_;
    std::map<StateId, Instance> instances_;
    std::vector<std::unique_ptr<RunState>> replaced_;  ///< Kept, because one of them may still be current.
    RunState* current_ = nullptr;
    std::optional<StateId> current_id_;
    bool changing_ = false;
};

}  // namespace pellvane
