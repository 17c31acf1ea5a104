#pragma once

#include "engine/motion/scope.hpp"

namespace pellvane {

class Run;

/// The way out of a run that the truck has survived: it charges the gas, drives the truck off, books and saves the
/// trip, and opens the next scene.
class HandOver {
public:
    explicit HandOver(Run& run);

    /// Once in a run, and never after a death. With `air_ending` the truck has already left, through the air.
    void on_reached_end(bool air_ending = false);

private:
    void charge_undriven_gas();
    void book_distance();
    void drive_off();
    void raise_dust();
    void leave(bool air_entry);

    Run& run_;
    int starting_scrap_;
    bool begun_ = false;
    Scope scope_;
};

}  // namespace pellvane
