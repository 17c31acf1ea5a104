/*
 * Ends a run exactly once: it settles gas and distance, plays the exit and changes the scene.
 * on_reached_end starts the sequence, and both exits, the wait in the air and the drive off the
 * screen, finish in leave(). Timers in scope_ set the pace. A credits run skips the bookkeeping
 * and goes to its own scene.
 */
#include "road/run/hand_over.hpp"

#include <fmt/format.h>

#include "core/core.hpp"
#include "core/numbers.hpp"
#include "kit/kit.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

constexpr Ms kHudStays = 1500ms;
constexpr Ms kAirTime = 2000ms;

constexpr Ms kDriveOffTime = 3000ms;
constexpr Ms kBurnoutBegins = 800ms;
constexpr Ms kBurnoutEnds = 2750ms;

// 22 clouds 125 ms apart span about 2750 ms, which fits within the 3000 ms of the drive-off.
constexpr int kCloudCount = 22;
constexpr Ms kCloudInterval = 125ms;
constexpr Ms kCloudTime = 1000ms;
constexpr int kCloudPictures = 4;
constexpr Point kRearWheel{120, -12};
constexpr Point kCloudDrift{-100, -100};
constexpr double kCloudScale = 7;

}  // namespace

// The scrap count is taken here, so this object has to exist before the run's first scrap is
// collected.
HandOver::HandOver(Run& run) : run_(run), starting_scrap_(run.core.inv.getWholeCount("scrap")), scope_(run.engine) {}

void HandOver::on_reached_end(bool air_ending) {
    // Tested before begun_ is set, so an end reached in the death state does not use up the one
    // hand-over.
    if (run_.states.is_in(StateId::death)) return;
    if (std::exchange(begun_, true)) return run_.core.log.error("ALREADY ENDING THE SCENE. DONT DO IT TWICE!");
    run_.truck->ending = true;
    scope_.after(kHudStays, [this] { run_.hud.hide(); });
    if (!run_.do_credits()) {
        charge_undriven_gas();
        book_distance();
    }
    if (air_ending) {
        scope_.after(kAirTime, [this] { leave(true); });
    } else {
        drive_off();
    }
}

void HandOver::charge_undriven_gas() {
    const double remaining = run_.route.get_remaining_distance();
    if (remaining <= 0) return;
    const double gas = run_.core.inv.getItemCount("gas");
    // Distance still ahead costs gas one for one: 50 with 12 remaining leaves 38, while 10 with 12
    // remaining stops at 0.
    run_.hud_controller.set_fuel(std::max(0.0, round_half_up(gas - remaining, 1)));
}

void HandOver::book_distance() {
    Inventory& inv = run_.core.inv;
    if (!inv.getItem<Statistics>()) run_.core.log.warning("Time to add some stats!");
    // ensure() provides the statistics even when the lookup above found none.
    inv.ensure<Statistics>()->distance_travelled += run_.actual_distance();
}

void HandOver::drive_off() {
    Truck& truck = *run_.truck;
    run_.kit.sound.play_action_end();
    scope_.after(kBurnoutBegins, [&truck] { truck.skid.start({.tire_flame = true}); });
    scope_.after(kBurnoutEnds, [&truck] { truck.skid.stop(); });
    scope_.every(
        kCloudInterval, [this] { raise_dust(); }, kCloudCount);
    truck.can_skid = false;
    run_.driving.move_truck({.x = kSpawnX, .time = kDriveOffTime, .easing = ease::in_cubic});
    // Not the move's completion, so that nothing that cancels the move can strand the player here.
    scope_.after(kDriveOffTime, [this] { leave(false); });
}

void HandOver::raise_dust() {
    // The truck's position is read anew for each cloud, so the trail follows it as it speeds up.
    const Point from = run_.truck->position() + kRearWheel;
    const Point to = from + kCloudDrift;
    const auto cloud =
        run_.view->add_picture(fmt::format("_gfx/effects/pvln_fx_dirtpuff_{:02}.png", run_.core.rnd(kCloudPictures)),
                               {.at = from, .fill = Color::grey(0.7)});
    cloud->tween({.x = to.x, .y = to.y, .scale = kCloudScale, .alpha = 0, .time = kCloudTime});
}

void HandOver::leave(bool air_entry) {
    Core& core = run_.core;
    if (run_.do_credits()) {
        // Returns before the scrap is counted and the inventory written.
        return core.scenes.change_scene(*run_.trip.credits, change_scene_speed, TownParams{.fromCredits = true});
    }
    if (const auto statistics = core.inv.getItem<Statistics>()) {
        // Only the gain counts: 100 at the start and 130 now add 30.
        statistics->scrap_collected += core.inv.getWholeCount("scrap") - starting_scrap_;
    }
    // Written after the last change to the statistics and before either change of scene.
    core.inv.write();
    if (run_.trip.final_level) return core.scenes.change_scene(scene_id::winnipeg, change_scene_speed);
    core.scenes.change_scene(TownParams{.air_entry = air_entry});
}

}  // namespace pellvane
