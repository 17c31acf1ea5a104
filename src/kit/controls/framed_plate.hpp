#pragma once

#include "core/display/slices.hpp"
#include "engine/display/group.hpp"

namespace pellvane {

/// The dark plate that a count or a line of text stands on where the room behind it is too busy to read it on: a
/// bevelled steel rim round a dark middle, as the HUD's bars have. It is centred on its origin, and its size is that of
/// its outside, rim and all; a width or height tween stretches it.
class FramedPlate : public Group {
public:
    FramedPlate(Group& parent, Size size);

    /// No smaller than its two rims.
    void set_size(Size size) override;

private:
    Ref<NineSlice> frame_;
    Size rims_;
};

Ref<FramedPlate> add_framed_plate(Group& parent, Size size, const Place& place = {});

}  // namespace pellvane
