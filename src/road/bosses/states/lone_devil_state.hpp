#pragma once

#include "road/bosses/devil_chicken.hpp"
#include "road/bosses/devil_son.hpp"
#include "road/bosses/states/encounter_state.hpp"

namespace pellvane {

/// The last fight cut down to one devil, for trying it out: it opens at once, books nothing, and the trip goes on
/// afterwards. No trip leads here; register one under the id that it is given.
class LoneDevilState : public EncounterState {
public:
    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

protected:
    using EncounterState::EncounterState;

    void face(ScriptedBoss& devil);

private:
    Ref<ScriptedBoss> devil_;
};

class DevilChickenState : public LoneDevilState {
public:
    DevilChickenState(Run& run, StateId id) : LoneDevilState(run, id) {}

    void on_initialize() override;
    void update(Ms) override { chicken_->custom_attack(); }

private:
    Ref<DevilChicken> chicken_;
};

class DevilSonState : public LoneDevilState {
public:
    DevilSonState(Run& run, StateId id) : LoneDevilState(run, id) {}

    void on_initialize() override;
};

}  // namespace pellvane
