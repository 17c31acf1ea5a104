#pragma once

#include <deque>

#include "kit/controls/scroll_view.hpp"
#include "progress/sharing.hpp"
#include "road/run/stats/stats_record.hpp"

namespace pellvane {

/// Turns the mouse wheel into a distance to scroll: the faster it has been spun lately, the further.
class WheelPace {
public:
    double step_for(double scroll, Ms time);

private:
    struct Sample {
        double distance;
        Ms interval;
    };

    std::deque<Sample> samples_;
    std::optional<Ms> last_time_;
};

/// The statistics of a finished game in a scrolling panel, at the centre of the canvas. It fills over the next few
/// frames. Making one reports the score to the leaderboard, the high score and the analytics.
class StatsPanel : public Group {
public:
    enum class Kind { death, winnipeg };

    StatsPanel(Group& parent, StageServices& services, Kind kind, const StatsRecord& record);

    Ref<ScrollView> grid_view;

private:
    void dress_for_death(const Strings& strings);
    void dress_for_victory(const Strings& strings);
    void add_scroll_area(Size size, Point centre);
    void fill_gradually(StageServices& services, const StatsRecord& record);
    void on_mouse(const MouseEvent& event);

    WheelPace wheel_;
    Handle filling_;
};

/// The same statistics all at once, in a frame centred on the group's origin.
Ref<Group> create_gameover_group(Group& parent, StageServices& services, const StatsRecord& record, CardSize size);
/// That function for one record, as `ResultButtons` wants it.
CardBuilder stats_card_builder(StageServices& services, StatsRecord record);

}  // namespace pellvane
