#pragma once

#include "core/environment.hpp"

namespace pellvane {

class DisplayObject;

/// A screen drawn for a canvas at least as high as the design's. On a lower one, as a wide phone's, its group stands
/// smaller about the middle of the canvas, with room to spare at the sides, so that none of it is cut at the top or the
/// bottom. Everywhere else it is the canvas itself at full size.
struct DrawnCanvas {
    explicit DrawnCanvas(const Environment& env);

    /// How large the screen's group stands.
    double scale = 1;
    /// The canvas that the screen was drawn for, in its group's units, about the same middle as the real one.
    Bounds drawn;

    /// Whether it is shown smaller than drawn.
    bool shrunk() const { return scale < 1; }
    /// Scales and places the screen's group, which must stand at the canvas's origin.
    void fit(DisplayObject& group) const;
};

}  // namespace pellvane
