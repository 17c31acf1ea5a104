#pragma once

#include "core/scene_params.hpp"
#include "road/run/driving.hpp"
#include "road/run/garnish.hpp"
#include "road/run/hand_over.hpp"
#include "road/run/route.hpp"
#include "road/run/run_controls.hpp"
#include "road/run/services.hpp"
#include "road/run/upgrade_tips.hpp"
#include "road/stage/background.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane {

/// One trip of the truck between two cities, or the credits: all that is on the road from the moment the road scene
/// shows until it hides. It puts the pieces together; the states in `states` then play the trip with them.
class Run {
public:
    Run(Group& scene_view, RunServices& of_services, TripParams params);
    Run(const Run&) = delete;
    ~Run();

    RunServices& services;
    Engine& engine = services.stage.engine;
    Core& core = services.stage.core;
    Kit& kit = services.stage.kit;
    Hud& hud = services.truck.hud;
    TruckHudController& hud_controller = services.truck.hud_controller;

    const TripParams trip;
    const ZoneRecord& current_zone;
    /// The length of the route in miles.
    double actual_distance() const;
    bool do_credits() const { return trip.credits.has_value(); }

    /// Lies at the canvas's origin. What is added to it is above the stage and the HUD, and goes with the run.
    const Owned<Group> view;
    const Ref<Background> background;
    const Ref<Stage> stage;
    const Ref<Truck> truck;

    Route route;
    Driving driving{*this};
    RunControls controls{*this};
    UpgradeTips tips{*this};
    HandOver hand_over{*this};
    StateMachine states;

    /// Keeps the creatures off the wreck, which they otherwise go for again a while after the death.
    void refuse_attacks_for_good();

private:
    void connect_truck();
    void connect_stage();
    void enter_first_state();
    void queue_events();
    void on_truck_death();
    bool start_turbo();

    Ref<Group> weather_layer_;
    Garnish garnish_;
    Handle refuse_timer_;
    Scope scope_;
};

}  // namespace pellvane
