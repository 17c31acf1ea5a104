/*
 * Sets up the road behind the title: a background, lanes that move at its speed, one truck and the
 * engine's sound. The lanes must be there before a truck is shown, because a truck is placed by
 * its lane. The destructor also stops the physics and the sound that the constructor started.
 */
#include "frontend/title/title_road.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/stage/lane_layouts.hpp"
#include "road/stage/services.hpp"
#include "world/world.hpp"

namespace pellvane::frontend {

namespace {

constexpr Point kGravity{0, 9.8};
constexpr char kEngineSound[] = "truckloop";
constexpr double kEngineVolume = 0.35;

constexpr Ms kSkidFrom = 400ms;
constexpr Ms kSkidUntil = 1750ms;
constexpr Ms kPeelOutTime = 2000ms;

}  // namespace

TitleRoad::TitleRoad(Group& parent, StageServices& services) : services_(services), root_(parent.add_group()) {
    const CityTemplate& city = worldmap_data(services.world.location());
    background_ = root_->add<Background>(services, city.scene, city.zone);
    background_->begin();

    services.engine.physics.start();
    services.engine.physics.set_gravity(kGravity);
    stage_ = services.new_stage(*root_);
    add_title_lanes(*stage_, *background_);
    show_current_truck();
    stage_->set_speed(background_->current_road_speed());
    stage_->each_frame([this] { stage_->update(); });
    garnish_.emplace(*stage_, *background_, kBorderLanes);

    services.kit.sound.play(kEngineSound, kEngineVolume);
    services.weather.set_weather();
    services.weather.show(*root_);
}

TitleRoad::~TitleRoad() {
    // The garnish was built on the stage and the background, so it goes before the root that they
    // were made under.
    garnish_.reset();
    root_.discard();
    services_.engine.physics.stop();
    services_.kit.sound.stop(kEngineSound);
}

void TitleRoad::show_current_truck() {
    // Before the first game, and once one has ended, there is no saved truck.
    if (!services_.core.inv.getItem<CurrentTruck>()) return show_default_truck();
    const auto truck = add_current_truck(services_, *stage_);
    truck->title = true;
    truck->x = kTruckX;
    truck->init_stats();
    truck->begin();
    take_truck(truck, kTruckLane);
}

void TitleRoad::show_default_truck() {
    const TruckData& model = *get_truck_data(initial_truck);
    const auto truck = add_new_truck(model, model.weapon);
    // The new truck takes over the place and lane of the one before it, which must be read before
    // take_truck replaces `truck_`.
    truck->x = truck_ ? truck_->x : kTruckX;
    take_truck(truck, truck_ ? truck_->current_lane : kTruckLane);
}

Ref<Truck> TitleRoad::add_new_truck(const TruckData& model, const std::string& weapon) {
    const auto truck =
        stage_->lane(kTruckLane)
            .group->add<Truck>(services_, model, TruckOptions{.weapon = weapon, .parts = model.default_upgrades});
    truck->title = true;
    truck->current_lane = kTruckLane;
    truck->y = baseline(kTruckLane);
    truck->begin();
    return truck;
}

void TitleRoad::take_truck(const Ref<Truck>& truck, int lane) {
    truck_ = truck;
    stage_->add_truck(*truck, lane);
}

// The easing starts slowly: when the skid begins at 400 of 2000 ms, the truck has covered 0.8% of
// its way (0.2 cubed). The skid ends 250 ms before the truck arrives and `on_gone` is called.
void peel_out(Truck& truck, Callback on_gone) {
    truck.services.kit.sound.play_action_end();
    truck.ending = true;
    truck.can_skid = false;
    truck.after(kSkidFrom, [&truck] { truck.skid.start({.tire_flame = true}); });
    truck.after(kSkidUntil, [&truck] { truck.skid.stop(); });
    truck.tween({.x = kSpawnX, .time = kPeelOutTime, .easing = ease::in_cubic, .on_complete = std::move(on_gone)});
}

}  // namespace pellvane::frontend
