#pragma once

#include "road/run/garnish.hpp"
#include "road/stage/background.hpp"
#include "road/stage/stage.hpp"
#include "road/truck/truck.hpp"

namespace pellvane::frontend {

/// The lowest lane of the road, in which the title's trucks start.
inline constexpr int kTruckLane = 6;
inline constexpr double kTruckX = 5;

/// The live road behind the title: the current city's scenery and weather, and a truck that steers and shoots.
class TitleRoad {
public:
    TitleRoad(Group& parent, StageServices& services);
    TitleRoad(const TitleRoad&) = delete;
    ~TitleRoad();

    Stage& stage() { return *stage_; }
    Truck& truck() { return *truck_; }
    double baseline(int lane) const { return stage_->lane(lane).y; }
    Signal<>& monster_shot() { return background_->on_entity_click; }

    /// These replace the truck, or put the first one on the road: the saved game's (the one that new games start in
    /// while there is no game), or the one that new games start in.
    void show_current_truck();
    void show_default_truck();
    /// Another truck, new and driving, in the lowest lane but not yet the stage's.
    Ref<Truck> add_new_truck(const TruckData& model, const std::string& weapon);

private:
    void take_truck(const Ref<Truck>& truck, int lane);

    StageServices& services_;
    Owned<Group> root_;
    Ref<Background> background_;
    Ref<Stage> stage_;
    Owned<Truck> truck_;
    std::optional<Garnish> garnish_;
};

/// Drives the truck off the right edge on burning tyres, and calls back when it has gone.
void peel_out(Truck& truck, Callback on_gone);

}  // namespace pellvane::frontend
