#pragma once

#include "town/people/townsperson.hpp"

namespace pellvane::town {

class Visit;

/// What deliveries do in the street: a fugitive climbs aboard, or gets off and pays, or the cop ends it all.
class Passengers {
public:
    explicit Passengers(Visit& visit) : visit_(visit) {}

    /// The townsperson with that key, who has just been promised a ride, walks to the truck.
    void board(const std::string& key);
    /// For the end of an arrival.
    void settle_quest();

    bool boarding() const { return static_cast<bool>(boarder_); }
    bool alighting() const { return alighting_; }

private:
    void climb_in(Townsperson& person);
    /// Null when the quest names nobody.
    Ref<Townsperson> step_out();
    void join_town(Townsperson& person);
    void pay(std::optional<Gender> passenger);
    void call_the_cop();

    Visit& visit_;
    Weak<Townsperson> boarder_;
    bool alighting_ = false;
};

}  // namespace pellvane::town
