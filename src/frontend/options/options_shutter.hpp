#pragma once

#include "frontend/options/settings_panel.hpp"

namespace pellvane::frontend {

/// One opening of the options: the truck's shutter, which rolls down with the settings and the buttons on it and
/// hides the overlay once it has rolled up again.
class OptionsShutter : public Group {
public:
    OptionsShutter(Group& parent, Frontend& services);

private:
    /// What a button runs: nothing once the shutter is closing.
    Callback while_open(void (OptionsShutter::*action)());
    void add_buttons();
    void lay_out_buttons();
    void relabel();

    void roll_down();
    void take_back_key();
    void close();

    void display_language_selection();
    void display_controls();
    /// Gives a sheet its own Back button and the back key.
    void show_sheet(Group& sheet);

    /// Whether this is the first attempt to leave for another scene, which it answers with a click.
    bool begin_leaving();
    void go_to_title();
    void enter_credits();
    void display_quit_confirmation();
    /// Shows the settings and the buttons under them, or takes them from sight while a question is asked.
    void show_settings(bool shown);
    void quit_yes();

    Frontend& services_;
    Ref<SettingsPanel> settings_;
    Ref<WidgetButton> button_language_;
    Ref<WidgetButton> button_controls_;
    Ref<WidgetButton> button_main_menu_;
    Ref<WidgetButton> back_button_;
    Weak<Group> sheet_;
    bool exiting_ = false;
    bool leaving_ = false;
};

}  // namespace pellvane::frontend
