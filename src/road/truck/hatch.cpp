/*
 * Slides a group holding the shutter picture between y = 0, closed, and one picture height up,
 * open. The container is placed by its centre, hence the half sizes added to the opening's corner.
 * Decals put into the shutter group travel with it.
 */
#include "road/truck/hatch.hpp"

#include "core/collision.hpp"
#include "core/display/relative_insert.hpp"
#include "engine/display/picture.hpp"
#include "road/truck/truck_data.hpp"

namespace pellvane {

// travel_ is measured on the picture added to shutter_, so shutter_ must stay declared before it.
TruckHatch::TruckHatch(Group& parent, const TruckBox& opening, const std::string& shutter_image)
    : Container(parent, {opening.w, opening.h}),
      shutter_(add_group()),
      travel_(shutter_->add_picture(shutter_image)->height()) {
    set_position({opening.x + opening.w / 2, opening.y + opening.h / 2});
}

void TruckHatch::open_shutter(Ms time, Callback on_done) {
    shutter_->tween({.y = -travel_, .time = time, .on_complete = std::move(on_done)});
}

void TruckHatch::close_shutter(Ms time, Callback on_done) {
    shutter_->tween({.y = 0, .time = time, .on_complete = std::move(on_done)});
}

void TruckHatch::carry_if_inside(DisplayObject& decal) {
    if (!aabb_inside_aabb(decal.content_bounds(), content_bounds())) return;
    // Its place is one on the closed shutter, wherever the shutter is now.
    relative_insert(*this, decal);
    shutter_->insert(decal);
}

}  // namespace pellvane
