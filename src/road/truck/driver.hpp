#pragma once

#include <string_view>

#include "engine/display/group.hpp"
#include "engine/display/sprite.hpp"

namespace pellvane {

class Truck;

/// The man in the cab window. Vehicles that do not draw one have an empty seat.
class TruckDriver {
public:
    explicit TruckDriver(Truck& truck);

    /// Null for an empty seat.
    const Ref<Sprite>& sprite() const { return sprite_; }

    /// Without a name, any of his sequences.
    void play_driver_animation(std::string_view name = {});
    /// He turns to the serving hatch.
    void play_driver_open_animation() { play_driver_animation("to_back"); }
    /// Now and then he makes a gesture and mutters.
    void play_driver_close_animation();

private:
    const AnimationRecord& animations() const;

    Truck& truck_;
    Ref<Sprite> sprite_;
};

}  // namespace pellvane
