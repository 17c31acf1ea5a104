/*
 * Drags registered objects with the pointer and shows their offset from the centre of the screen.
 * The start of a touch stores the object's position and takes the focus, later events move the
 * object only while it has that focus, and the end gives it back.
 */
#include "core/debug/positioner.hpp"

#include <fmt/format.h>

namespace pellvane {

void Positioner::positionable(DisplayObject& object) {
    if (!core_.switches.debug_positioning) {
        return core_.log.warning("Unable to set object as positionable. Positioning has been disabled!");
    }
    scope_.listen(object.touched(), [this, &object](const TouchEvent& touch) {
        drag(object, touch);
        return true;
    });
}

void Positioner::toggle_readout() {
    readout().isVisible = !readout().isVisible;
}

void Positioner::drag(DisplayObject& object, const TouchEvent& touch) {
    Input& input = core_.engine.input;
    if (touch.began()) {
        grabbed_at_ = object.position();
        input.set_focus(object);
    }
    if (!input.has_focus(object)) return;
    // Measured from the grab and not from the last event: an object grabbed at (100, 50) with the
    // pointer moved by (30, -10) stands at (130, 40).
    object.set_position(grabbed_at_ + touch.position - touch.start);
    if (touch.over()) input.release_focus(object);

    const Point from_centre = object.local_to_content() - core_.env.centre();
    readout().setText(fmt::format("{:.0f}, {:.0f}", from_centre.x, from_centre.y));
    readout().to_front();
}

// Made when first needed, and made again if it has been destroyed since.
ShadowedText& Positioner::readout() {
    if (!readout_.alive()) {
        readout_ = create_shadowed_text(core_.engine.display.root(), {.font = number_font, .fontSize = 30},
                                        {.x = core_.env.XC, .anchorY = 0});
    }
    return *readout_;
}

}  // namespace pellvane
