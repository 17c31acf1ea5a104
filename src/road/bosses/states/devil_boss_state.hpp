#pragma once

#include "road/bosses/devil_chicken.hpp"
#include "road/bosses/devil_son.hpp"
#include "road/bosses/states/encounter_state.hpp"

namespace pellvane {

/// The last fight, on every trip into zone J: the devil chicken, and then, with the truck standing, the son that
/// hatches where its corpse has crashed.
class DevilBossState : public EncounterState {
public:
    explicit DevilBossState(Run& run) : EncounterState(run, StateId::devilboss) {}

    void on_initialize() override;
    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms) override { devil_boss_->custom_attack(); }

private:
    void on_chicken_death();
    void bring_in_son(Point at);
    void on_son_death();
    Group& trucks_lane() const;

    Ref<DevilChicken> devil_boss_;
    Ref<DevilSon> devilson_boss_;
};

}  // namespace pellvane
