#pragma once

#include "road/stage/entity.hpp"

namespace pellvane {

class Truck;

/// Lies in the road, under everything else, and bites the front and the back wheel once each. Cart wheels are immune.
class WheelTrap : public Entity {
public:
    using Entity::Entity;

    void start_move(Callback go) override;
    /// Notes the wheel as bitten.
    bool can_attack() override;
    void attack() override;

protected:
    /// Whether that wheel of the truck is on the trap.
    virtual bool catches(const Truck& victim, const DisplayObject& wheel) const = 0;

private:
    bool front_bitten_ = false;
    bool back_bitten_ = false;
};

}  // namespace pellvane
