#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/display/tutorial_arrow.hpp"
#include "engine/display/group.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

class MapBoard;
class MapTutorial;
class SpeechBubble;
struct WorldmapServices;

/// Shows the steps of the map's tutorial during one showing of the map: a bubble, an arrow and sometimes a pan.
class TutorialGuide {
public:
    TutorialGuide(WorldmapServices& services, MapBoard& board, Group& screen, const DisplayObject& town_button);

    /// Shows the current step, if there is one, in place of what was shown, and opens the gate for it.
    void setup_step();
    void end_step();
    void remove_arrow();

private:
    struct Lesson {
        std::string text = usual_texts();  ///< A list, with an entry for each step.
        bool on_map = true;                ///< Otherwise its positions are the screen's.
        Point position;
        std::optional<Point> point_at;
        const DisplayObject* about = nullptr;  ///< What the arrow shows, which the bubble keeps clear of.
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

    void show_lesson(const Lesson& lesson);
    void point_arrow(const Lesson& lesson);
    std::vector<Bounds> taken_from_arrows(const Lesson& lesson) const;
    static std::vector<ArrowOptions> arrow_ways(const Lesson& lesson);
    void show_bubble(const Lesson& lesson);
    void keep_clear_of_the_map(SpeechBubble& bubble, const DisplayObject& about) const;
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
    Owned<TutorialArrow> arrow_;
    Scope scope_;
};

}  // namespace pellvane
