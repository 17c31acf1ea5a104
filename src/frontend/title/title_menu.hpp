#pragma once

#include "frontend/frontend.hpp"
#include "frontend/menu_controls.hpp"

namespace pellvane::frontend {

struct TitleMenuOptions {
    double y = 0;  ///< The middle of the main buttons.
    bool saved_game = false;
    Callback on_newgame;
    Callback on_continue;
};

/// The title's buttons: New game, Continue where there is a game to go on with, and those in the corners.
class TitleMenu : public Group {
public:
    TitleMenu(Group& parent, Frontend& services, TitleMenuOptions options);

    /// While false, every button ignores taps.
    bool enabled = false;

    bool offers_continue() const { return options_.saved_game; }
    void fade_in_newgame();
    void fade_in_continue();
    /// These also disable and enable the buttons.
    void hide_buttons();
    void show_buttons();
    void clicked_options();

private:
    /// What a button runs: while the menu is enabled, a click and the action.
    Callback gated(Callback action);
    void add_main_buttons();
    void add_service_buttons();
    void clicked_gamecenter();
    void clicked_achievements();
    void relabel();

    Frontend& services_;
    TitleMenuOptions options_;
    Ref<WidgetButton> button_newgame_;
    Ref<WidgetButton> button_continue_;
};

/// The maker's mark and the version line, at the bottom of the title.
Ref<Group> add_imprint(Kit& kit, Group& parent);

}  // namespace pellvane::frontend
