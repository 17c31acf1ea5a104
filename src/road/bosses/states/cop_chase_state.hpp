#pragma once

#include <array>

#include "road/bosses/cop_car.hpp"
#include "road/bosses/states/encounter_state.hpp"

namespace pellvane {

/// How hard a chase is. It is matched to the player's gun.
struct ChaseTerms {
    int health = 0;
    Ms time_limit{0};
    std::array<const char*, 3> weapons{};  ///< One for each stage of the car's health.
};

ChaseTerms chase_terms(int weapon_rank);

/// The cop goes after a delivery. He overtakes, keeps to the truck's lane and shoots back, with a new weapon at 70 and
/// at 40 % of his health. Unless he is destroyed in time he brakes, and flings a truck that is in his way into town.
class CopChaseState : public EncounterState {
public:
    explicit CopChaseState(Run& run) : EncounterState(run, StateId::cop) {}

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms elapsed) override;

private:
    /// What the car is busy with. The next step starts only when that is nothing.
    enum class Action { none, entering, attack, leaving };

    void begin();
    void take_up_station();
    void arm();
    void next_stage();
    void attack();
    void fire(bool after_swerve);
    void throw_spikes();
    void throw_spikes_into(int lane);
    void leave();
    void ram_or_pass(double gap);
    void fling_truck();
    void drive_off();
    void follow_truck(Callback on_done = {});
    bool chance(double share) const;

    Ref<CopCar> copcar_;
    ChaseTerms terms_;
    Action action_ = Action::none;
    int stage_ = 1;
    bool armed_ = false;
    Ms duration_{0};
    Handle rearming_;
};

}  // namespace pellvane
