/*
 * Pauses the scene it opens over, hangs a new shutter in its own view, and undoes both in two
 * stages as it goes.
 */
#include "frontend/options/options_overlay.hpp"

#include "core/core.hpp"
#include "frontend/options/options_shutter.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::frontend {

void OptionsOverlay::will_show(const SceneParams&) {
    // The overlay takes the touch that would have let go of the trigger.
    const Stage* stage = services_.stage.current.get();
    if (Truck* truck = stage ? truck_of(*stage) : nullptr) truck->gun.stop_firing = true;

    parent_ = services_.engine.scenes.current();
    // Without a current scene there is nothing to pause, nor to resume later.
    if (parent_) parent_->pause();
    shutter_ = view().add<OptionsShutter>(services_);
}

void OptionsOverlay::will_hide() {
    shutter_.discard();
    services_.core.profile.settings_write();
}

void OptionsOverlay::did_hide() {
    // Clears parent_ as it reads it, so a second call resumes nothing.
    if (Scene* parent = std::exchange(parent_, nullptr)) parent->resume();
}

}  // namespace pellvane::frontend
