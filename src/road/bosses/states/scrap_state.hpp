#pragma once

#include "road/bosses/scavenger_mobile.hpp"
#include "road/bosses/states/encounter_state.hpp"

namespace pellvane {

/// The fight of zone C. The gang's rig overtakes the truck, keeps to its lane while the bombers throw, and jumps aside
/// when the player swerves in behind it. With its riders gone it rams until it is destroyed.
class ScrapState : public EncounterState {
public:
    explicit ScrapState(Run& run) : EncounterState(run, StateId::scrap) {}

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;

    /// A warier dodge than the one at lane changes: out of the truck's lane, mostly, and then not again for a while.
    void dodge_with_cooldown();

private:
    enum class Mood { entering, normal, rage };

    void begin();
    void chase();
    void seek_truck();
    void dodge(int trucks_lane);
    void enrage();
    void on_rig_gone();
    void drive_off();

    Ref<ScavengerMobile> scrapmobile_;
    Mood mood_ = Mood::entering;
    Handle lane_listener_;
    Handle dodge_cooldown_;
};

}  // namespace pellvane
