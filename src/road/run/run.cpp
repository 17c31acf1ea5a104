/*
 * Assembles one trip on the road, starts it and takes it down again. The constructor builds the
 * stage, truck, route and states, wires their callbacks together, enters the first state and
 * queues the route's events. From then on a frame callback updates the current state and then the
 * stage, while callbacks from the truck, the HUD and the route switch the states. The destructor
 * closes the states before it removes the view they work in.
 */
#include "road/run/run.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/zones.hpp"

namespace pellvane {
namespace {

constexpr double kMilesPerMapUnit = 3.6;
constexpr int kStartingLane = 5;
constexpr double kWallThickness = 500;
constexpr double kLeftWall = -700;
constexpr double kLeftWallTop = -3000;
/// How long the creatures hold off after the truck's death.
constexpr Ms kDeathRespite = 5000ms;

// Shares of the route.
constexpr double kEarliestWeather = 0.1;
constexpr double kWeatherSpread = 0.8;
constexpr double kEncounterPoint = 0.855;

/// Keeps flying pieces from leaving to the right, over the top, or far to the left.
void add_walls(Group& view, Core& core) {
    const CollisionFilter filter =
        core.collision_filter.create_filter("bit_wall", {"bit_r1", "bit_r2", "bit_r3", "bit_top", "bit_bottom"});
    const Environment& env = core.env;
    // The left wall covers x from -1200 to -700 and begins at y -3000, so it also stands beside
    // the space above the canvas.
    for (const Bounds& box :
         {Bounds{env.W, 0, env.W + kWallThickness, env.H},
          Bounds{kLeftWall - kWallThickness, kLeftWallTop, kLeftWall, env.H}, Bounds{0, -kWallThickness, env.W, 0}}) {
        const auto wall = view.add_rect(box.size(), {.at = box.centre(), .visible = false});
        wall->add_body({.type = BodyType::fixed, .bounce = 1, .filter = filter});
    }
}

Ref<Stage> open_stage(Group& view, StageServices& services, Background& background) {
    services.engine.physics.start(false);
    add_walls(view, services.core);
    const Ref<Stage> stage = services.new_stage(view);
    add_road_lanes(*stage, background);
    background.begin();
    stage->set_speed(background.current_road_speed());
    return stage;
}

// The stage must have its lanes by now, since the truck is put straight into one of them.
Ref<Truck> park_truck(Stage& stage) {
    const Ref<Truck> truck = add_current_truck(stage.services, stage);
    truck->x = kDrivingX;
    truck->init_stats();
    stage.add_truck(*truck, kStartingLane);
    return truck;
}

// A missing record counts as a tutorial not yet completed.
bool tutorial_due(const Inventory& inv) {
    const auto record = inv.getItem<ActionFtue>();
    return inv.is_ftue_enabled() && !(record && record->isComplete);
}

}  // namespace

// The members are built in the order of their declaration, and several need earlier ones: the zone
// is looked up from `trip`, because `params` has been moved from by then, the stage needs the
// background, and the truck needs the stage.
Run::Run(Group& scene_view, RunServices& of_services, TripParams params)
    : services(of_services),
      trip(std::move(params)),
      current_zone(zone_record(trip.zone)),
      view(scene_view.add_group()),
      background(view->add<Background>(services.stage, trip.scene, trip.zone)),
      stage(open_stage(*view, services.stage, *background)),
      truck(park_truck(*stage)),
      route(trip.gas, current_zone, core.rnd, core.log),
      states(*this, services.states, core.log),
      weather_layer_(view->add_group()),
      garnish_(*stage, *background),
      scope_(engine) {
    services.current = this;
    engine.input.multitouch = core.env.ON_MOBILE;
    connect_stage();
    connect_truck();
    hud.load(HudLayout::action, view.get());
    hud.show();
    controls.show();
    driving.set_off();
    kit.music.play_actionscene(trip.scene);

    scope_.each_frame([this] {
        states.update(kStep);
        stage->update();
    });
    // Has to follow `hud.show()`, because the credits state hides the HUD when it is first
    // entered.
    enter_first_state();
    queue_events();
}

Run::~Run() {
    states.shutdown();
    view->remove();
    engine.physics.stop();
    engine.input.multitouch = false;
    kit.sound.stop(kEngineLoop);
    kit.music.end_song();
    core.profile.player_data_flush();
    // Cleared last, so the run can still be found through the services while its states are
    // destroyed.
    services.current = nullptr;
}

// A `trip.dist` of 10 gives 36 miles.
double Run::actual_distance() const {
    return trip.dist * kMilesPerMapUnit;
}

void Run::connect_stage() {
    stage->run.active = true;
    stage->run.do_credits = do_credits();
    stage->run.skip_to_end = [this] { states.set_state(StateId::end, {.complete = true}); };
    stage->run.check_for_and_display_tutorial = [this] { tips.check_for_and_display_tutorial(); };
    if (do_credits()) return;
    preload_gibs(*stage, current_zone);
    preload_audio(*stage, current_zone);
}

void Run::connect_truck() {
    truck->init_hud(hud_controller);
    truck->init_physics(*view);
    truck->on_death = [this] { on_truck_death(); };
    truck->start_turbo = [this] { return start_turbo(); };
    scope_.listen(hud_controller.on_fuel_empty, [this] {
        // If the tank is reported empty after the truck is wrecked, the run must not move from
        // death to `empty`.
        if (!truck->destroyed) states.set_state(StateId::empty, {.begin = true});
    });
}

void Run::enter_first_state() {
    if (do_credits()) return states.set_state(StateId::credits, {.begin = true});
    if (tutorial_due(core.inv)) return states.set_state(StateId::ftue, {.begin = true});
    states.set_state(StateId::normal);
}

void Run::queue_events() {
    WeatherService& weather = services.stage.weather;
    weather.set_weather();
    // A draw of 0.5 on a trip of 10 gas units brings the weather at 5, halfway.
    route.add_event(trip.gas * (core.rnd() * kWeatherSpread + kEarliestWeather),
                    [this, &weather] { weather.show(*weather_layer_, WeatherPlace::road); });

    // A boss takes the place of the cop, and the quests are then not even asked. On 10 gas units
    // the encounter begins at 8.55.
    if (!trip.boss && !services.stage.progress.quests.do_cop()) return;
    const StateId encounter = trip.boss ? state_of(*trip.boss) : StateId::cop;
    route.add_event(trip.gas * kEncounterPoint, [this, encounter] { states.set_state(encounter, {.begin = true}); });
}

void Run::on_truck_death() {
    stage->refuse_attacks = true;
    refuse_timer_ = scope_.after(kDeathRespite, [this] { stage->refuse_attacks = false; });
    states.set_state(StateId::death, {.death = true});
}

// Without the cancel, the timer started at the truck's death would let the attacks resume after
// five seconds.
void Run::refuse_attacks_for_good() {
    refuse_timer_.cancel();
    stage->refuse_attacks = true;
}

// Turbo starts from `normal` alone; even `challenge`, which is played by the same class, turns it
// down.
bool Run::start_turbo() {
    if (!states.is_in(StateId::normal)) return false;
    states.set_state(StateId::turbo, {.begin = true});
    return true;
}

}  // namespace pellvane
