#pragma once

#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "engine/particles/emitter.hpp"
#include "road/truck/truck_data.hpp"

namespace pellvane {

class Truck;

/// The layers of a truck's picture, back to front, with the engine that shakes them and its exhaust.
class TruckBody {
    const TruckData& data_;

public:
    explicit TruckBody(Truck& truck);

    const TruckArt& art;
    const Ref<Picture> shadow;
    const Ref<Group> exhaust_effect;
    const Ref<Group> chassis_group;  ///< Bobs with the engine. What is put at its back rides inside the body.
    const Ref<Picture> chassis;
    const Ref<Group> fender_group;  ///< Bobs too, in front of the wheels.
    const Ref<Picture> fender;      ///< Null for a truck without one.
    const Ref<DisplayObject> hitbox;
    const Ref<DisplayObject> touchbox;  ///< Invisible; takes touches once it is made `isHitTestable`.

    /// From fractions of the chassis picture to the truck's own coordinates.
    Point to_pixels(Point fraction) const;
    TruckBox to_whole_pixels(const TruckBox& fractions) const;
    /// In the truck's own coordinates. Panels and tyres have no point of their own and give the front's.
    Point mount_point(MountPoint point) const;

    void start_bounce();
    void stop_bounce();

    void set_exhaust(bool on);
    /// To a fraction of the body with all that is fitted to it now.
    void move_exhaust(Point fraction);

private:
    Ref<DisplayObject> add_box(const TruckBox& box);
    void bounce(bool up);

    std::vector<Ref<Emitter>> emitters_;
    Handle bounce_;
    Handle fender_bounce_;
};

}  // namespace pellvane
