#pragma once

#include "engine/display/picture.hpp"

namespace pellvane {

/// A flag on a pole, cut into strips through which a ripple runs. Its origin is the cloth's top left corner.
class WavingFlag : public Group {
public:
    /// The picture is 92 x 46.
    WavingFlag(Group& parent, const std::string& path);

    /// It waves from now until it is removed.
    void begin_animation();
    /// Places and shades the strips for one of the ten frames, from 1.
    void set_to_frame(int frame);

private:
    std::vector<Ref<Picture>> strips_;
    int frame_ = 1;
    Handle timer_;
};

}  // namespace pellvane
