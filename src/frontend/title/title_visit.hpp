#pragma once

#include "frontend/title/new_game_sheet.hpp"
#include "frontend/title/title_menu.hpp"

namespace pellvane::frontend {

/// One showing of the title: the road, the logo and the menu, and the ways from there into a game.
class TitleVisit {
public:
    struct Options {
        bool saved_game = false;
        bool first = false;  ///< Since the program started.
    };

    TitleVisit(Group& view, Frontend& services, Options options);
    TitleVisit(const TitleVisit&) = delete;

    /// Enables the menu, and has the back key open the options where there is a keyboard.
    void take_input();
    /// Says why the saved game could not be continued, and offers a new game.
    void tell_of_lost_game(std::string why);

private:
    void add_menu(Options options);
    void shoot_screen();
    void count_kill();

    void clicked_continue();
    void continue_game();

    void clicked_newgame();
    void display_newgame_confirmation();
    void show_newgame_options();
    void cancel_new_game();
    void start_new_game(Difficulty difficulty);
    void open_new_game();

    Frontend& services_;
    TitleRoad road_;
    std::optional<TruckChoice> trucks_;  ///< From the opening of the sheet, unless that is cancelled.
    Owned<Group> front_;
    Ref<Logo> logo_;
    Ref<TitleMenu> menu_;
    Ref<Group> imprint_;
    Ref<Group> bullet_holes_;
    Ref<NewGameSheet> sheet_;
    int entity_click_count_ = 0;
    Scope scope_;
};

}  // namespace pellvane::frontend
