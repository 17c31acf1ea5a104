#pragma once

#include "engine/display/picture.hpp"
#include "kit/controls/orientation.hpp"

namespace pellvane {

struct SliderOptions {
    double x = 0, y = 0;
    std::string name;
    std::string slider;  ///< The track's picture.
    std::string handle;
    Orientation orientation = Orientation::horizontal;
    double start = 0;  ///< Where the handle stands at 0 and at 1, from the track's centre and before scaling.
    double final = 0;
    double xScale = 1, yScale = 1;
    std::function<void(double value)> on_update;
    Callback on_release;
};

/// A handle on a track, for a value from 0 to 1. It takes no focus: it follows a finger only while that is on it.
class Slider : public Group {
public:
    Slider(Group& parent, SliderOptions options);

    double get_value() const { return value_; }
    /// Clamps the value, moves the handle and calls `on_update`.
    void set_value(double value);

    struct Drag {
        int id;
        Point previous;
    };

    const Ref<Picture> slider;
    const Ref<Picture> handle;
    std::optional<Drag> active_touch;

private:
    bool touched_at(const TouchEvent& event, bool on_track);
    void move_handle(Point to);

    SliderOptions options_;
    double coord_0_ = 0;
    double travel_ = 0;
    double value_ = 0;
};

}  // namespace pellvane
