#pragma once

#include "road/run/stats/stats_panel.hpp"

namespace pellvane {

struct GameOverOptions {
    Ms leave_time = 1000ms;  ///< Of the fade to the title.
    Callback on_results;     ///< When the statistics come up.
};

/// The end of a lost game, laid over the scene in which it was lost. It shows "game over" and takes every touch and the
/// back key; after a moment either of them brings up the statistics, with the buttons that save and share them and the
/// one that leads to the title. Add it to a group that lies at the canvas's origin.
class GameOverScreen : public Group {
public:
    GameOverScreen(Group& parent, StageServices& services, StatsRecord record, GameOverOptions options = {});

private:
    void add_tap_catcher();
    void show_results();
    /// Scaled to fit between the title's room and that bottom edge, and laid below the canvas.
    void fit_card(double bottom);
    /// Where the raised card rests, clear of the back button.
    double card_bottom(const Bounds& back_button);
    /// Into the middle of the room above the card.
    void raise_title(double card_top);
    /// As it stands on the canvas.
    double card_height() const;
    /// Returns the back button.
    Ref<DisplayObject> add_buttons();
    std::string share_message() const;
    void leave();

    StageServices& services_;
    const StatsRecord record_;
    const GameOverOptions options_;
    Ref<DisplayObject> title_;
    Ref<StatsPanel> panel_;
    bool raised_ = false;
    bool leaving_ = false;
};

}  // namespace pellvane
