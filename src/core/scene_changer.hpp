#pragma once

#include <string>

#include "core/constants.hpp"
#include "core/scene_params.hpp"
#include "core/switches.hpp"
#include "engine/scene/scene.hpp"

namespace pellvane {

/// Moves between screens behind a fade through black, and opens the two overlays.
class SceneChanger {
public:
    SceneChanger(Engine& engine, const Switches& switches) : engine_(engine), switches_(switches) {}

    /// Returns at once; the screen darkens for half the time, switches, and clears for the other half. The fade takes
    /// no touches and does not stop a second change, so screens guard their own buttons.
    void change_scene(std::string name, Ms time = 1000ms, SceneParams params = {});

    /// The same, to the scene that the parameters are for.
    template <class Params>
    requires requires { Params::destination; }
    void change_scene(Params params, Ms time = change_scene_speed) {
        change_scene(Params::destination, time, std::move(params));
    }

    /// Overlays pause and resume the scene beneath them, and hide themselves.
    void overlay_options();
    void overlay_slotmachine();

    /// The scene last switched to: it changes half-way through a fade. Empty before the first.
    const std::string& current_scene_id() const;

private:
    Engine& engine_;
    const Switches& switches_;
};

}  // namespace pellvane
