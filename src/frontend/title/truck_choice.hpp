#pragma once

#include "frontend/title/title_road.hpp"

namespace pellvane::frontend {

/// The trucks that a new game can start in: the default one, on the road, and the unlocked ones, waiting off screen.
/// Parts and stickers go on all of them at once.
class TruckChoice {
public:
    /// The road's truck is the first of the choice.
    TruckChoice(TitleRoad& road, const PlayerData& player);

    bool has_alternatives() const { return !unlocked_trucks_.empty(); }
    Truck& default_truck() const { return road_.truck(); }
    Truck& chosen() const { return *trucks()[active_truck_]; }

    /// To the next truck (1) or the one before (-1), round and round. Ignored while a change is under way.
    void change_truck(int step);
    /// Takes off whatever else is on the same mount point.
    void fit(const std::string& upgrade);
    void unfit(const std::string& upgrade);
    void set_decal(const std::string& image, bool on);

private:
    std::vector<Truck*> trucks() const;
    void drive_in(Truck& truck);

    TitleRoad& road_;
    std::vector<Owned<Truck>> unlocked_trucks_;
    std::size_t active_truck_ = 0;
    Handle change_;
};

}  // namespace pellvane::frontend
