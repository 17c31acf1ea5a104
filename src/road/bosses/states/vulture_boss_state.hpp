#pragma once

#include "road/bosses/states/encounter_state.hpp"
#include "road/bosses/vulture_boss.hpp"

namespace pellvane {

/// The fight of zone B. The truck drives on throughout.
class VultureBossState : public EncounterState {
public:
    explicit VultureBossState(Run& run) : EncounterState(run, StateId::vultureboss) {}

    void on_initialize() override;
    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

private:
    Ref<VultureBoss> boss_;
    Handle present_timer_;
};

}  // namespace pellvane
