#pragma once

#include "road/stage/entity.hpp"

namespace pellvane {

/// An entity that never strikes. It hurts the truck only by being run into.
class Bystander : public Entity {
public:
    using Entity::Entity;

    bool can_attack() override { return false; }
    void attack() override {}
};

/// One that costs the truck a fixed share of its health, however sturdy the truck is.
template <int Percent>
class Obstruction : public Bystander {
public:
    using Bystander::Bystander;

    DamageAmount deal_damage(BlowOptions) override { return Percent / 100.0; }
};

}  // namespace pellvane
