#pragma once

#include "core/back_key.hpp"
#include "core/collision_filters.hpp"
#include "core/constants.hpp"
#include "core/display/curves.hpp"
#include "core/display/shakes.hpp"
#include "core/display/texts.hpp"
#include "core/environment.hpp"
#include "core/inventory.hpp"
#include "core/messages.hpp"
#include "core/particle_designer.hpp"
#include "core/prices.hpp"
#include "core/profile.hpp"
#include "core/random.hpp"
#include "core/scene_changer.hpp"
#include "core/switches.hpp"
#include "core/weapons.hpp"
#include "engine/engine.hpp"

namespace pellvane {

/// The state and services that every part of the game shares. Making one reads no file; start-up does that.
///
/// What needs no state is not in here but in a header of its own: catalogue, ramps, unlockables, numbers, collision and
/// the builders under display/ (slices, outlined objects, the tutorial arrow, `relative_insert`).
struct Core {
    explicit Core(Engine& on_engine, const Switches& initial_switches = {});
    Core(const Core&) = delete;

    /// Sets a switch by its name while the game runs; false when there is none.
    bool set_switch(std::string_view name, bool on);

    /// Where the mouse is on the canvas; always (0, 0) where there is none.
    Point mouse() const { return env.has_mouse() ? engine.input.mouse_position() : Point(); }

    Engine& engine;
    Log& log = engine.log;
    Switches switches;
    Environment env{engine.display.canvas(), engine.platform.device()};
    Random rnd{engine.random, log};
    Messages messages{log};

    SaveFiles saves{engine.files, log, switches, engine.platform.device().device_id};
    Profile profile{saves, env.ON_MOBILE};  ///< Writes the next two.
    Settings& settings = profile.settings;
    PlayerData& player_data = profile.player_data;
    Inventory inv{saves, log};

    Prices prices{settings, log};
    Weapons weapons{settings};

    SceneChanger scenes{engine, switches};
    BackKey back_key{engine, env, switches};
    CollisionFilters collision_filter{log};
    ParticleDesigner particleDesigner{engine.files, log};

    // These three are called like functions.
    CurveMover transition_curve{switches};
    ScreenShaker shake_display{engine};
    BounceTexts display_bounce_text{engine};

    /// The crosshair that stands in for the mouse pointer; null on phones.
    Ref<DisplayObject> cursor_obj;
};

}  // namespace pellvane
