#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"

namespace pellvane::store {

/// The slot machine's handle: a rod with a knob, named "handle". Its origin is the foot of the rod.
class Lever : public Group {
public:
    explicit Lever(Group& parent);

    /// All the way down and back up.
    void pull();
    /// It gives a little and springs back.
    void jam();
    bool moving() const { return moving_; }

    const Ref<Picture> rod;
    const Ref<Picture> knob;

private:
    void swing(double rod_scale, double knob_y, Ms down, Ms up);

    bool moving_ = false;
};

}  // namespace pellvane::store
