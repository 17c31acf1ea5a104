#pragma once

#include "core/display/texts.hpp"
#include "core/environment.hpp"
#include "frontend/frontend.hpp"

namespace pellvane::frontend {

/// What the intro story shows and says: one operation for each start and each finish of a step, in the order told.
class StoryPanels : public Group {
public:
    StoryPanels(Group& parent, Frontend& services);

    /// Above the pictures and the lines, and below the fades.
    Group& controls() { return *controls_; }

    void show_war_room();
    void tell_of_the_day();
    void tell_of_the_mistake();
    void show_button();
    void beep();
    void drop_bombs();
    void show_all_bombs();
    void tell_of_the_mutants();
    void show_bear();
    void roar();
    /// For the button, the bear and its roar.
    void finish_fading_in();

    void fade_to_black();
    void show_road();
    void tell_of_winnipeg();

    void show_truck();
    void fade_caption();
    void tell_the_motto();
    void drop_shutter();
    void finish_shutter();
    void shoot_shutter();

private:
    /// Every line that the story tells, page by page.
    enum class Line { day, mistake, mutants, road_north, winnipeg, truck, motto };
    struct Caption {
        const char* text_id;
        double width = 0;
        int lines = 2;
        Align align = Align::left;
    };

    Caption caption(Line line) const;
    Ref<Picture> add_art(const std::string& stem, const Place& place);
    /// The lines of a page share one size: the largest at which each keeps to the lines it has room for.
    void begin_page(std::initializer_list<Line> lines);
    Ref<ShadowedText> add_line(Group& layer, Line line, const Place& place);
    /// A low screen brings the bombs up under the first lines: the page is set smaller until those end above them.
    void keep_opening_above_bombs();
    /// Set no larger than `largest`, and smaller while it would take more lines than it has room for.
    Ref<ShadowedText> make_line(Group& layer, const Caption& caption, const Place& place, double largest);
    /// What of it the canvas shows, less a margin.
    Bounds monitor_glass() const;
    void fade_rect(Ms time, double from, double to);
    void fade_in(DisplayObject& object, Ms time);
    void clear_page();
    void add_bomb();
    /// Moves an inset picture sideways, as little as it takes, to lie a margin inside the canvas.
    void keep_inside(DisplayObject& inset) const;
    void send_truck_north();
    void slam_shutter();

    Frontend& services_;
    const Environment& env_;
    /// The middle of the screen for what is placed near its top and its bottom: a low screen draws those inwards.
    Point upper_origin_;
    Point lower_origin_;
    double upper_drop_ = 0;
    double page_font_size_ = 0;  ///< How far the first lines are moved down to keep them on the monitor's glass.
    Ref<Group> story_group_;
    Ref<Group> text_group_;
    Ref<Group> controls_;
    Ref<DisplayObject> fader_;

    Ref<DisplayObject> fading_in_;
    Ref<DisplayObject> caption_;
    Ref<DisplayObject> shutter_;
    Handle shutter_drop_;
    Handle bomb_timer_;
    std::size_t bombs_shown_ = 0;
    double bear_shift_ = 0;  ///< How far the bear stands left of its place, which its roar follows.
    int engine_channel_ = 0;
};

}  // namespace pellvane::frontend
