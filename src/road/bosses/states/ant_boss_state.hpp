/*
 * Stages the ant boss's fight: the boss is created at initialization, shown and started after
 * delays, and its defeat is recorded on leaving.
 */
#pragma once

#include "road/bosses/ant_boss.hpp"
#include "road/bosses/states/encounter_state.hpp"

namespace pellvane {

/// The fight of zone F.
class AntBossState : public EncounterState {
public:
    explicit AntBossState(Run& run) : EncounterState(run, StateId::antboss) {}

    void on_initialize() override;
    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

private:
    Ref<AntBoss> boss_;
};

}  // namespace pellvane
