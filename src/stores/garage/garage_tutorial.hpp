#pragma once

#include "stores/garage/garage_shelves.hpp"
#include "stores/room/room.hpp"
#include "stores/room/tutorial_step.hpp"

namespace pellvane::store {

/// Walks the player round the garage with a rocket put out for the purpose, letting through only the tap that each
/// step asks for.
class GarageTutorial {
public:
    /// What the step waits for a tap on.
    enum Step { off, price, item, cart, truck, rovaz, farewell };

    GarageTutorial(Room& room, GarageShelves& shelves) : room_(room), shelves_(shelves) {}

    /// Without its rocket, which an earlier and unfinished run has taken away, it starts at Rovaz.
    void begin(bool has_rocket);

    bool active() const { return step_ != off; }
    Step index() const { return step_; }
    /// Moves on, if that is the tap that it waits for.
    void track(Step tap);

    /// From the rocket's place in the cart to the corner that the arrow shows.
    static constexpr Point kCartCorner{-30, 30};
    /// That corner of the rocket's place in the cart.
    Point ftue_cart;

private:
    void go_to(Step step);
    void remove_tutorial_rocket();
    StepOptions layout_of(Step step) const;
    StepOptions farewell_layout() const;

    Room& room_;
    GarageShelves& shelves_;
    Step step_ = off;
    Owned<Group> shown_;
};

}  // namespace pellvane::store
