#pragma once

#include "town/events/recipe_card.hpp"

namespace pellvane::town {

class Visit;

/// Coming in from the road: the crowd notices the truck and lines up, the truck makes its entrance, and the first town
/// of a zone hands over its recipes.
class Arrival {
public:
    explicit Arrival(Visit& visit);

    void start();
    /// Cuts short the wait for the truck, if there is one.
    void hurry();
    /// Null unless it is on screen.
    RecipeCard* recipe_card() const { return recipe_card_.get(); }

private:
    void notice_truck();
    void roll_in();
    void doTruckIntroSequence();
    void crash_land();
    void complete();
    /// Gives the recipes that are new here, and grants them.
    std::vector<std::string> reveal_recipes();
    void show_new_recipes(std::vector<std::string> recipes);

    Visit& visit_;
    bool truck_speedup_ = false;
    Handle entrance_timer_;
    Weak<RecipeCard> recipe_card_;
    Scope scope_;
};

}  // namespace pellvane::town
