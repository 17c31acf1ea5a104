#pragma once

#include <deque>

#include "kit/messages/modal_alert.hpp"
#include "road/run/run_state.hpp"
#include "road/run/states/fuel_friend.hpp"
#include "road/run/states/fuel_rules.hpp"

namespace pellvane {

/// Out of gas: the truck stands and is attacked from both sides until the fuel truck comes. A player who can pay
/// drives on; for one who cannot, the creatures never stop.
class EmptyState : public RunState {
public:
    explicit EmptyState(Run& run) : RunState(run), fuel_friend_(run) {}

    void on_transition_to(const StateChange& change) override;
    void on_transition_away(const StateChange& change) override;
    void update(Ms elapsed) override;

private:
    void show_notice();
    void fit_notice();
    /// One of the zone's enemies that can walk up to a standing truck.
    std::string get_entity() const;
    void spawn(bool reverse);
    void spawn_reverse_entity(const std::string& id, int lane);
    void spawn_endlessly(int count);

    void show_fuel_dialogue();
    AlertButton answer_to(const FuelQuote& quote);
    void pay(Currency currency, int price);
    void refuse();

    FuelFriend fuel_friend_;
    std::deque<WaveSpawn> waves_;
    Ms elapsed_{0};
    Ref<Group> notice_;
    Ref<ModalAlert> offer_;
};

}  // namespace pellvane
