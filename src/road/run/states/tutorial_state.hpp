#pragma once

#include "engine/display/group.hpp"
#include "road/run/run_state.hpp"

namespace pellvane {

class Entity;

/// Teaches the road in six steps, each a bubble that waits for one action. The route does not advance and no gas is
/// burnt meanwhile; afterwards the ordinary trip begins.
class TutorialState : public RunState {
public:
    using RunState::RunState;

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

private:
    /// The numbers are those of the saved record.
    enum class Step { change_lanes = 1, fire, kill, collect, hunt, shoot_sign, done };

    Step step_to_start_at(int saved_step) const;
    void begin_step(Step step);
    void show_bubble();
    void doStepAction(std::string_view action);
    void advance();
    void finish();

    /// Gives false when there is no drop to freeze the road for.
    bool bring_drops_into_view();
    void freeze();
    void thaw();

    void keep_spawning(Ms interval, void (TutorialState::*spawn)());
    void spawn_monster();
    void spawn_cow();
    void spawn_sign();
    void mark_target(const Ref<Entity>& target, std::string_view action);

    Step step_ = Step::change_lanes;
    Owned<Group> holder_;
    Owned<DisplayObject> dimming_;
    Handle step_change_;
    Scope spawners_{scope_};
};

}  // namespace pellvane
