#pragma once

#include "core/enum_names.hpp"
#include "core/kinds.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

class Run;

/// The phases of a run. `ftue` is the tutorial and `empty` the empty tank; the last five are the encounters.
enum class StateId {
    normal,
    challenge,
    end,
    pause,
    turbo,
    death,
    ftue,
    empty,
    credits,
    antboss,
    vultureboss,
    devilboss,
    scrap,
    cop,
};
constexpr auto names_of(StateId) {
    return enum_names("normal", "challenge", "end", "pause", "turbo", "death", "ftue", "empty", "credits", "antboss",
                      "vultureboss", "devilboss", "scrap", "cop");
}

/// The state in which that boss is fought.
constexpr StateId state_of(Boss boss) {
    return *parse_enum<StateId>(name_of(boss));
}

/// Why the state changes. The outgoing and the incoming state are both told the same.
struct StateChange {
    bool begin = false;     ///< The incoming state starts afresh.
    bool resume = false;    ///< Back from the pause.
    bool pause = false;     ///< The outgoing state is only paused.
    bool complete = false;  ///< The route, or the tutorial, is done.
    bool success = false;   ///< An encounter has been won, or the gas delivered.
    bool death = false;
    bool credits = false;  ///< A credits run ends.
    bool cop_escape = false;
    bool air_ending = false;           ///< The truck has been rammed into the air.
    StateId target = StateId::normal;  ///< The incoming state; the machine fills it in.
};

/// One phase of one run. It is built when the run first enters it and lasts until the run closes, when it is destroyed,
/// before the stage and without a call of `on_transition_away`. The hooks cannot change the state themselves: they
/// leave that to `update` or to a timer.
class RunState {
public:
    explicit RunState(Run& run);
    virtual ~RunState() = default;

    /// At the first entry only, before `on_transition_to`.
    virtual void on_initialize() {}
    virtual void on_transition_to(const StateChange&) {}
    virtual void on_transition_away(const StateChange&) {}
    /// Every frame while it is current, before the stage's update.
    virtual void update(Ms /*elapsed*/) {}
    /// Nothing leaves a final state.
    virtual bool is_final() const { return false; }

protected:
    Run& run_;
    /// Stands still while the state is paused. What it owns goes on after any other exit, until it is cleared.
    Scope scope_;

private:
    friend class StateMachine;
};

}  // namespace pellvane
