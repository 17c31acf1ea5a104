#pragma once

#include "core/core.hpp"

namespace pellvane {

/// Lets a developer drag objects about while `debug_positioning` is on, and shows where they are from the centre of the
/// screen.
class Positioner {
public:
    explicit Positioner(Core& core) : core_(core), scope_(core.engine) {}

    void positionable(DisplayObject& object);
    void toggle_readout();

private:
    void drag(DisplayObject& object, const TouchEvent& touch);
    ShadowedText& readout();

    Core& core_;
    Point grabbed_at_;  ///< Where the dragged object stood.
    Owned<ShadowedText> readout_;
    Scope scope_;
};

}  // namespace pellvane
