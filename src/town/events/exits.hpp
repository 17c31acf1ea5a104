#pragma once

#include "engine/motion/scope.hpp"

namespace pellvane::town {

class Visit;

/// The three ways out of the street: into the kitchen, into the store and onto the road.
class Exits {
public:
    explicit Exits(Visit& visit);

    void goIntoTacoTruck();
    void enter_store();
    void take_the_road();

private:
    void commit();

    Visit& visit_;
    Scope scope_;
};

}  // namespace pellvane::town
