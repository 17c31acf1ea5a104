#pragma once

#include "engine/display/group.hpp"
#include "road/run/stats/stats_panel.hpp"
#include "road/run/stats/stats_record.hpp"

namespace pellvane {

class Confetti;
class ResultButtons;

/// One arrival in Winnipeg. The truck rolls in; once it has stopped, a button brings up a word of congratulation and
/// then the statistics. It takes all that it needs of the game as it is made, so that can be erased at once.
class Celebration : public Group {
public:
    Celebration(Group& parent, StageServices& services);

private:
    void roll_in(const Confetti& square);
    void add_buttons();
    void advance();
    void show_victory_text();
    const ResultButtons& add_result_buttons();
    void fit_panel(const ResultButtons& buttons);
    void add_victory_text();

    StageServices& services_;
    const StatsRecord saved_stats_;
    Ref<StatsPanel> panel_;
    Ref<DisplayObject> back_button_;
    Ref<DisplayObject> advance_button_;
    Ref<Text> victory_text_;
};

}  // namespace pellvane
