#pragma once

#include "frontend/title/logo.hpp"
#include "frontend/title/truck_choice.hpp"

namespace pellvane::frontend {

struct NewGameSheetOptions {
    std::function<void(Difficulty)> on_start;
    Callback on_cancel;
};

/// What a new game is set up with, laid over the title's road: the difficulty, the tutorials and the story, the arrows
/// that choose the truck, and the trays. It removes itself before it calls back.
class NewGameSheet : public Group {
public:
    NewGameSheet(Group& parent, Kit& kit, TitleRoad& road, TruckChoice& trucks, Logo& logo,
                 NewGameSheetOptions options);

private:
    void add_trays(double y_of_lowest);
    void show_help();
    /// Gives the x of their right edge.
    /// Lifts them clear of `corner`, where a phone's large back button lies.
    double add_truck_arrows(double at_y, const Bounds& corner);
    void change_truck(int step);
    /// Centred, unless that would put them left of `leftmost`. Gives the y of their lower edge.
    double add_difficulty_buttons(double at_y, double leftmost);
    void add_switches(double top);
    void add_switch(Group& row, const std::string& text_id, bool& setting);
    void start(Difficulty difficulty);
    void cancel();
    void close();

    Kit& kit_;
    TruckChoice& trucks_;
    Logo& logo_;
    NewGameSheetOptions options_;
    Ref<DisplayObject> hint_arrow_;
};

}  // namespace pellvane::frontend
