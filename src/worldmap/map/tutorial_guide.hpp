#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

class MapBoard;
class MapTutorial;
struct WorldmapServices;

/// Shows the steps of the map's tutorial during one showing of the map: a bubble, an arrow and sometimes a pan.
class TutorialGuide {
public:
    TutorialGuide(WorldmapServices& services, MapBoard& board, Group& screen, const DisplayObject& town_button);

    /// Shows the current step, if there is one, in place of what was shown, and opens the gate for it.
    void setup_step();
    void end_step();
    void remove_arrow() { arrow_ = nullptr; }

private:
    struct Lesson {
        std::string text = usual_texts();  ///< A list, with an entry for each step.
        bool on_map = true;                ///< Otherwise its positions are the screen's.
        Point position;
        std::optional<Point> point_at;
        double rotation = 0;
        std::optional<Point> pan_to;
        bool persistent = true;
    };

    static std::string usual_texts();
    Lesson plan_lesson();
    Lesson drive_to_phoenix();
    Lesson drive_to_las_vegas();
    Lesson buy_gas();
    Lesson find_the_goal();
    Lesson farewell() const;

    void show_bubble(const Lesson& lesson);
    /// What a bubble should not hide: the truck and the signs, on the canvas.
    std::vector<Bounds> in_the_way() const;
    static Bounds arrow_area(const Group& layer, Point target, double rotation);
    void track_winnipeg();
    void hud_button_click();
    Group& layer_of(const Lesson& lesson) const;

    WorldmapServices& services_;
    MapTutorial& tutorial_;
    MapBoard& board_;
    Group& screen_;
    const DisplayObject& town_button_;
    bool bubble_active_ = false;
    Owned<Group> bubble_;
    Owned<DisplayObject> arrow_;
    Scope scope_;
};

}  // namespace pellvane
