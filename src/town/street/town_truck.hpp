#pragma once

#include "road/truck/truck.hpp"

namespace pellvane::town {

class Visit;

/// The player's truck in the street, and its comings and goings. Its touch box is named "truck".
class TownTruck {
public:
    /// It starts out of sight, with its gun off.
    explicit TownTruck(Visit& visit);

    const Ref<Truck> vehicle;

    bool covers(Point point) const;
    /// A point that the front wheel is rolling over.
    Point front_tread() const;

    void park();
    /// Overshoots its place and backs into it.
    void drive_in(Callback on_parked);
    void skid_in(Callback on_parked);
    void drop_in(Callback on_landed);
    /// Starts the engine, and calls back once it is out of sight.
    void drive_off(Callback on_gone);

    void open_hatch();
    void close_hatch();
    /// The body dips on its springs: `down` and, `wait` after the start, up again, each in `time`.
    void dip(double down, Ms time, Ms wait);

    void say_no_customers();
    void dismiss_bubble();

private:
    void start_from_the_left();
    void back_up(Callback on_parked);
    void pull_away(Callback on_gone);

    Visit& visit_;
    double length_;
    double parked_x_;
    Ref<Group> bubble_host_;
    Handle driver_returns_;
};

}  // namespace pellvane::town
