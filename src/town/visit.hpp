#pragma once

#include "core/core.hpp"
#include "core/scene_params.hpp"
#include "kit/kit.hpp"
#include "road/stage/stage.hpp"
#include "town/events/arrival.hpp"
#include "town/events/exits.hpp"
#include "town/events/passengers.hpp"
#include "town/events/raid.hpp"
#include "town/people/townsfolk.hpp"
#include "town/services.hpp"
#include "town/street/backdrop.hpp"
#include "town/street/controls.hpp"
#include "town/street/gas_pump.hpp"
#include "town/street/storefront.hpp"
#include "town/street/town_truck.hpp"
#include "town/tutorial.hpp"
#include "world/world.hpp"

namespace pellvane::town {

/// The truck, the pump, the store and the buttons work only while `idle`. `fighting` is a raid or the cop's visit.
enum class Phase { entering, idle, fighting, leaving, game_over };

constexpr auto names_of(Phase) {
    return enum_names("entering", "idle", "fighting", "leaving", "game_over");
}

/// One showing of the current city's street. It owns the things in it and the events that play out there, which reach
/// each other through it. The members are built, and lie on screen, in the order declared.
class Visit {
public:
    Visit(Group& view, TownServices& of_services, TownParams of_params);
    Visit(const Visit&) = delete;
    ~Visit();

    TownServices& services;
    Engine& engine = services.stage.engine;
    Core& core = services.stage.core;
    Kit& kit = services.stage.kit;
    Progress& progress = services.stage.progress;
    World& world = services.stage.world;
    Hud& hud = services.truck.hud;

    const TownParams params;
    const Scenery townType = world.get_current_city_data().scene;
    const Zone zone = world.zone();
    const int gas_price;
    Census census{core.inv, core.rnd, world.get_city_id(), zone};
    /// For what comes of waiting, impatience and raids: held while the player reads or decides, and ended on leaving.
    Scope idle_timers{engine};

    Owned<Group> root;
    const Ref<Backdrop> backdrop;
    const Ref<Storefront> storefront;
    Stage& stage;
    const Ref<Group> speech;  ///< For bubbles, above the weather and the HUD.

    TownTruck truck{*this};
    Townsfolk townsfolk{*this, params.returning() ? Mood::normal : Mood::restless};
    GasPump pump{*this};
    Controls controls{*this};
    Tutorial tutorial{*this};
    Arrival arrival{*this};
    Passengers passengers{*this};
    Raid raid{*this};
    Exits exits{*this};

    Phase phase() const { return phase_; }
    /// Nothing follows `game_over`.
    void set_phase(Phase phase);
    /// The player may do as they like.
    bool idle() const { return phase_ == Phase::idle && !paused_; }

    /// For the options and the recipe book. A fight goes on behind them.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    /// Has the back key do what it does in this phase: open the options, or nothing.
    void take_back_key();
    void kill_bubbles() { core.messages.send_message<msg::KillBubbles>(); }
    void stop_ambience();
    /// Erases the game and shows how it went.
    void gameOver();
    /// Saves what has happened here, before the visit is dropped.
    void finish();

private:
    Ref<Storefront> build_street();
    Stage& addStage();
    Ref<Group> add_sky();
    void check_in();
    void start_ambience();
    void listen();
    void update();
    void street_tapped(Point at);
    void lose_truck();
    void save();
    void refresh_language();
    bool crowd_fed() const { return params.tacoDeliveredCount > 0; }

    Phase phase_ = Phase::entering;
    bool paused_ = false;
    Scope scope_{engine};
};

}  // namespace pellvane::town
