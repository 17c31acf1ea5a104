#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

struct TruckBox;

/// The town truck's serving hatch: an opening with a shutter that slides up out of it.
class TruckHatch : public Container {
public:
    /// `opening` is its top left corner and size in px.
    TruckHatch(Group& parent, const TruckBox& opening, const std::string& shutter_image);

    void set_open() { shutter_->y = -travel_; }
    void set_closed() { shutter_->y = 0; }
    void open_shutter(Ms time, Callback on_done = {});
    void close_shutter(Ms time, Callback on_done = {});

    /// Has a decal that lies wholly in the opening slide with the shutter.
    void carry_if_inside(DisplayObject& decal);

private:
    Ref<Group> shutter_;
    double travel_;
};

}  // namespace pellvane
