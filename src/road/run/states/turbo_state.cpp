/*
 * Drives the route at dash speed with an invulnerable truck, a tenfold fuel rate, a sound and
 * streaks across the screen. A fresh start changes the truck's figures and jolts it; a pause
 * leaves those figures alone and stops just the effects, which the next entry starts again. When
 * the route is completed, the effects run on for a while under a timer.
 */
#include "road/run/states/turbo_state.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

constexpr char kDashSound[] = "turbo-blast";
constexpr double kFuelFactor = 10;
/// After the route's end, so that the drive-off is part of the dash.
constexpr Ms kEffectsLinger = 4000ms;

constexpr double kLurch = 150;
constexpr Ms kLurchTime = 400ms;
constexpr Ms kRecoveryTime = 1500ms;
constexpr Ms kScreechDelay = 10ms;

constexpr Ms kLineInterval = 200ms;
constexpr Ms kLineTime = 500ms;
constexpr int kShortestLine = 400;
constexpr int kLongestLine = 600;
constexpr double kLineThickness = 6;
constexpr Color kLineColor = Color::grey(0.7, 0.6);

}  // namespace

// The state may go before the lingering effects have run out, and the sound would otherwise play
// on.
TurboState::~TurboState() {
    stop_effects();
}

void TurboState::on_transition_to(const StateChange& change) {
    // On a return from a pause the rate is still raised; doing this again would make it a
    // hundredfold and overwrite the stored normal rate.
    if (change.begin) speed_up();
    effect_timer_ = scope_.every(kLineInterval, [this] { add_speed_line(); });
    run_.hud_controller.begin_consume_fuel();
    run_.kit.sound.play(kDashSound);
    run_.truck->invulnerable = true;
}

void TurboState::update(Ms elapsed) {
    Route& route = run_.route;
    const auto passed =
        route.set_remaining_distance(route.get_remaining_distance() - run_.driving.distance_in(elapsed));
    // Events passed in the final step are not run.
    if (route.complete()) return run_.states.set_state(StateId::end, {.complete = true});
    for (const Callback& event : passed) event();
}

void TurboState::on_transition_away(const StateChange& change) {
    run_.truck->invulnerable = false;
    change.pause ? run_.hud_controller.pause_fuel_consumption() : run_.hud_controller.stop_fuel_consumption();
    if (change.complete) {
        scope_.after(kEffectsLinger, [this] { stop_effects(); });
        // The early return also passes over slow_down(), so the truck leaves the screen at dash
        // speed.
        return;
    }
    stop_effects();
    if (!change.pause) slow_down(change.target);
}

void TurboState::speed_up() {
    Truck& truck = *run_.truck;
    run_.driving.roll_road(true);
    normal_fuel_rate_ = truck.stats.fuel_consumption_rate;
    truck.stats.fuel_consumption_rate *= kFuelFactor;
    truck.no_knockback = true;
    lurch(-kLurch);
}

void TurboState::slow_down(StateId next) {
    Truck& truck = *run_.truck;
    run_.driving.roll_road();
    truck.stats.fuel_consumption_rate = normal_fuel_rate_;
    // With an empty tank the truck is about to stand, so it gets no jolt towards its driving
    // position.
    if (next == StateId::empty) return;
    lurch(kLurch);
    // Timed on the truck because this state is being left; 1900 ms cover the jolt and the
    // recovery.
    truck.after(kLurchTime + kRecoveryTime, [&truck] { truck.no_knockback = false; });
}

// Moves the truck off its driving position by `distance` and then back: a negative value lets it
// fall behind, a positive one throws it forward.
void TurboState::lurch(double distance) {
    scope_.after(kScreechDelay, [this] { run_.kit.sound.play("change-lanes"); });
    const auto recover = [&driving = run_.driving] {
        driving.move_truck({.x = kDrivingX, .time = kRecoveryTime, .easing = ease::in_out_quad});
    };
    run_.driving.move_truck(
        {.x = kDrivingX + distance, .time = kLurchTime, .easing = ease::out_quad, .on_complete = recover});
}

void TurboState::add_speed_line() {
    Core& core = run_.core;
    const double length = core.rnd(kShortestLine, kLongestLine);
    const auto line = run_.view->add_rect(
        {length, kLineThickness}, {.x = core.env.W, .y = core.rnd(core.env.H), .anchorX = 0, .fill = kLineColor});
    // Anchored at its left end, the streak starts just beyond the right edge and ends wholly
    // beyond the left: at a length of 500 it stops at x -500.
    line->tween({.x = -length, .time = kLineTime, .on_complete = [line] { line->remove(); }});
}

// May run more than once, from the exit or its timer and again from the destructor.
void TurboState::stop_effects() {
    effect_timer_.cancel();
    run_.kit.sound.stop(kDashSound);
}

}  // namespace pellvane
