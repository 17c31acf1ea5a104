#pragma once

#include <optional>

#include "engine/display/object.hpp"

namespace pellvane {

/// Moves the map over the table. The player may pull it aside to look, and it then springs back; the tutorial pans it.
class MapSlider {
public:
    /// Its tweens are `map`'s, so it must live as long as that. `surface` takes the touches.
    MapSlider(DisplayObject& map, DisplayObject& surface) : map_(map), surface_(surface) {}

    /// Puts the map at that offset, whatever it was doing.
    void jump_to(Point offset);
    /// Glides there after a moment, and takes no drag until then.
    void pan_to(Point offset);

    /// For the surface's listener. Without `may_start`, only a drag that has begun goes on.
    void on_touch(const TouchEvent& event, bool may_start);

private:
    struct Drag {
        Point origin;
        Point finger;
    };

    void begin_drag(Point finger);
    void let_go();
    void end_drag();

    DisplayObject& map_;
    DisplayObject& surface_;
    std::optional<Drag> drag_;  ///< Lasts until the map is back.
    Handle spring_;
    Handle pan_;
};

}  // namespace pellvane
