#pragma once

#include "town/people/census.hpp"
#include "town/people/townsperson.hpp"

namespace pellvane::town {

class Visit;

/// Everybody in the street, living or dead, and what they do as a crowd. It keeps the city's record in step with them.
class Townsfolk {
public:
    using People = std::vector<Ref<Townsperson>>;

    /// Puts them on their waypoints, where they start to wander.
    Townsfolk(Visit& visit, Mood mood);

    Waypoints waypoints;
    /// Somebody has joined the living, or left them.
    Signal<> changed;

    /// In the order of their keys. Those who are only passing through are not among them.
    const People& living() const { return living_; }
    bool empty() const { return living_.empty(); }
    std::size_t skeleton_count() const { return skeletons_.size(); }
    /// The first of the living with that key, or null.
    Ref<Townsperson> find(const std::string& key) const;
    Crowd voices() const;

    /// A figure that does not live here, yet.
    Ref<Townsperson> generate_customer(const CustomerRecord& record);
    void join(Townsperson& person);
    /// It no longer lives here, and stays on screen until it is removed.
    void leave(Townsperson& person);

    /// Everybody runs to the line at the serving hatch.
    void line_up(Facing facing, Callback when_all_there = {});
    /// The foot point of a place in the line, from 0.
    Point line_place(std::size_t place);
    void look_at_truck();
    void cheer_the_truck();
    void cheer_for_tacos();
    void say_farewell();
    void flee();
    void remove_barks();

    /// Now and then somebody grumbles, until `stop_impatience`.
    void start_impatience();
    void stop_impatience() { impatience_.cancel(); }

    void crush_living();
    void crush_skeletons(const Bounds& box);
    /// Crushes every figure and skeleton in the box.
    void run_over(const Bounds& box);

    /// Puts each figure in the lane that it stands in, and the truck in front of those behind it.
    void sortTown();

private:
    void lay_skeletons();
    void place_living(Mood mood);
    void crush(Townsperson& person);
    void grumble();

    Visit& visit_;
    People living_;
    People figures_;                       ///< The living, and those who are passing through.
    std::vector<Ref<Picture>> skeletons_;  ///< In the order of the census's graves.
    Handle impatience_;
    Scope cheering_;
};

}  // namespace pellvane::town
