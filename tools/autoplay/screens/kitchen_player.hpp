#pragma once

#include "autoplay/player.hpp"

namespace pellvane::autoplay {

/// Builds each order that the trays allow, and turns the other customers away.
class KitchenPlayer : public Player {
public:
    explicit KitchenPlayer(Seat& seat);
    void play() override;

private:
    bool clear_the_way(const kitchen::KitchenSight& sight);
    void cook(const kitchen::KitchenSight& sight);
    void fill(const kitchen::KitchenSight& sight, const kitchen::IngredientCounts& wrong);
    void follow_tutorial();
};

}  // namespace pellvane::autoplay
