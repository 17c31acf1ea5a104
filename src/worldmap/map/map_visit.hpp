#pragma once

#include "kit/controls/corner.hpp"
#include "worldmap/map/map_board.hpp"
#include "worldmap/map/score_panel.hpp"
#include "worldmap/map/tutorial_guide.hpp"

namespace pellvane {

struct MapView;

/// One showing of the map: the board on its table, the controls over it, and what a tap on any of them leads to.
class MapVisit {
public:
    /// A new game has no town to go back into.
    MapVisit(Group& view, WorldmapServices& services, bool with_town_button);
    ~MapVisit();

    /// The options have opened, and closed.
    void pause();
    void resume();

private:
    MapView map_view() const;
    Ref<DisplayObject> add_button(const char* name, const char* picture, BottomCorner corner, Callback click);
    void take_back_key();

    void clicked_options();
    void clicked_town();
    void clicked_sign(int city);
    void clicked_truck();

    void move_truck(int city);
    void set_out(const Link& road);
    void enter_town();
    void change_language();

    WorldmapServices& services_;
    Owned<Group> root_;
    Ref<Group> screen_;
    Ref<MapBoard> board_;
    Ref<DisplayObject> town_button_;
    Ref<ScorePanel> score_;
    TutorialGuide guide_;
    /// A trip, a return to town or the options are under way.
    bool leaving_scene_ = false;
    Ms next_town_click_{0};
    Scope scope_;
};

}  // namespace pellvane
