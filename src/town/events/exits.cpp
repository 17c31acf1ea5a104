/*
 * Checks whether the player may leave the street, then performs the departure. Once an exit's
 * conditions are met, commit() moves the phase to leaving, which makes later taps on the store or
 * the road fail their idle check. The kitchen and the store save the street's stains before the
 * scene changes, while the road clears them.
 */
#include "town/events/exits.hpp"

#include "road/stage/stain_file.hpp"
#include "town/visit.hpp"

namespace pellvane::town {
namespace {

constexpr Ms kDoorTime = 2000ms;

}  // namespace

Exits::Exits(Visit& visit) : visit_(visit), scope_(visit.engine) {
    if (!visit.storefront->building) return;
    scope_.listen(visit.storefront->building->touched(), [this](const TouchEvent& event) {
        // Not claimed otherwise: it may be a shot, or meant to hurry the truck.
        if (!visit_.idle()) return false;
        // While the town is idle the whole touch is claimed, but only its end goes in.
        if (event.ended()) enter_store();
        return true;
    });
}

void Exits::commit() {
    visit_.set_phase(Phase::leaving);
    // A raid roll set by Raid::threaten() waits among these timers, so clearing them keeps mutants
    // from coming during the departure.
    visit_.idle_timers.clear();
    visit_.hud.hide();
}

void Exits::goIntoTacoTruck() {
    // With nobody to serve, the truck says so and nothing is committed: phase, timers and HUD stay
    // as they are.
    if (visit_.townsfolk.empty()) return visit_.truck.say_no_customers();
    if (!visit_.tutorial.on_click(Control::truck)) return;
    commit();
    save_stains(visit_.stage);
    // The scene changes only after the door time, and the living are counted then rather than at
    // the tap.
    scope_.after(kDoorTime, [this] {
        visit_.kit.music.end_song();
        visit_.core.scenes.change_scene(
            KitchenParams{.townType = visit_.townType, .customers = visit_.census.living()});
    });
    visit_.kit.sound.enter_town();
    visit_.truck.open_hatch();
    visit_.townsfolk.cheer_for_tacos();
    visit_.stop_ambience();
}

void Exits::enter_store() {
    if (!visit_.idle() || !visit_.storefront->building) return;
    const bool shop = visit_.storefront->kind == StoreKind::shop;
    // The tutorial is asked last, and only about the shop, so it hears of no click that a
    // passenger still getting off would refuse. The garage never asks it.
    if (visit_.passengers.alighting() || (shop && !visit_.tutorial.on_click(Control::shop))) return;
    commit();
    visit_.stage.drops.remove_bit_glow();
    visit_.kit.sound.play("click");
    save_stains(visit_.stage);
    if (shop) {
        visit_.core.scenes.change_scene(ShopParams{.townType = visit_.townType});
    } else {
        visit_.core.scenes.change_scene(GarageParams{.townType = visit_.townType});
    }
}

void Exits::take_the_road() {
    if (!visit_.idle() || visit_.passengers.boarding() || !visit_.tutorial.on_click(Control::to_road)) return;
    visit_.hud.kill_facts();
    commit();
    clear_saved_stains(visit_.engine);
    visit_.townsfolk.say_farewell();
    visit_.truck.drive_off([this] { visit_.core.scenes.change_scene(scene_id::worldmap, change_scene_speed); });
}

}  // namespace pellvane::town
