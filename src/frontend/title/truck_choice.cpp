/*
 * Keeps the trucks for a new game side by side and swaps them on the road. The default truck
 * belongs to the road and the unlocked ones to this class, which parks them off screen until
 * change_truck() brings one in. Parts and stickers are put on the waiting trucks too, so a swap
 * needs no refitting.
 */
#include "frontend/title/truck_choice.hpp"

#include "core/core.hpp"
#include "core/unlockables.hpp"
#include "frontend/new_game.hpp"
#include "kit/kit.hpp"
#include "road/stage/services.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kWaitingX = -500;
constexpr Ms kDropBackTime = 300ms;
constexpr Ms kDriveInDelay = 200ms;
constexpr Ms kDriveInTime = 250ms;

}  // namespace

TruckChoice::TruckChoice(TitleRoad& road, const PlayerData& player) : road_(road) {
    for (const std::string& id : unlockable_data().order) {
        const Unlockable& unlock = *unlockable_data().find(id);
        if (unlock.type != UnlockType::truck || !player.owns(id)) continue;
        const auto truck = road.add_new_truck(*get_truck_data(unlock.truck), kUnlockedTruckWeapon);
        truck->x = kWaitingX;
        unlocked_trucks_.emplace_back(truck);
    }
}

// The default truck is number 0, so unlocked truck i is number i + 1 in active_truck_. The default
// is asked of the road at each call.
std::vector<Truck*> TruckChoice::trucks() const {
    std::vector<Truck*> all{&default_truck()};
    for (const auto& truck : unlocked_trucks_) all.push_back(truck.get());
    return all;
}

void TruckChoice::change_truck(int step) {
    if (change_.active() || !has_alternatives()) return;
    Truck& outgoing = chosen();
    outgoing.end_shot();
    outgoing.tween({.x = kWaitingX, .time = kDropBackTime, .easing = ease::in_quad});

    const std::size_t count = trucks().size();
    // Adding count - 1 steps back without going below zero, which an unsigned index cannot do:
    // with 3 trucks, from 0 back is (0 + 2) % 3 = 2.
    active_truck_ = (active_truck_ + (step > 0 ? 1 : count - 1)) % count;
    drive_in(chosen());
    outgoing.services.kit.sound.play("change-lanes");
}

void TruckChoice::drive_in(Truck& truck) {
    road_.stage().add_truck(truck, kTruckLane);
    truck.to_back();
    truck.skid.start();
    // change_ follows only this tween, so change_truck() ignores further steps for 200 + 250 = 450
    // ms, by when the outgoing truck's 300 ms are over.
    change_ = truck.tween(
        {.x = kTruckX, .time = kDriveInTime, .delay = kDriveInDelay, .easing = ease::out_sine, .on_complete = [&truck] {
             truck.skid.stop();
         }});
}

void TruckChoice::fit(const std::string& upgrade) {
    for (Truck* truck : trucks()) {
        TruckUpgrades& upgrades = truck->upgrades;
        for (const std::string& rival : upgrades.get_conflicting_upgrades(upgrade)) upgrades.remove_upgrade(rival);
        upgrades.add_upgrade(upgrade);
        truck->begin();  // Lights a new supercharger's exhaust.
    }
}

void TruckChoice::unfit(const std::string& upgrade) {
    for (Truck* truck : trucks()) truck->upgrades.remove_upgrade(upgrade);
}

void TruckChoice::set_decal(const std::string& image, bool on) {
    TruckDecals& decals = default_truck().decals;
    on ? decals.apply_decal(image) : decals.remove_decal(image);
    // The sticker is changed through the default truck, so the others refresh only after it.
    for (const auto& truck : unlocked_trucks_) truck->decals.refresh_decals();
}

}  // namespace pellvane::frontend
