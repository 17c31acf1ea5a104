/*
 * Runs the title's menu over a live road and leads from there into a saved or a new game. Both
 * ways end alike: peel_out() drives the truck off, and only its callback sets up the game and
 * changes the scene. A new game first passes through a sheet, for which a TruckChoice is made;
 * cancelling drops that choice and puts the road and menu back. Input is not taken by the
 * constructor but by take_input(), which the scene calls once the title is up.
 */
#include "frontend/title/title_visit.hpp"

#include "core/core.hpp"
#include "frontend/bullet_hole.hpp"
#include "frontend/new_game.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "world/world.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kMenuRise = 96;  ///< Above the truck's lane.
constexpr double kLogoAboveMenu = 4;
constexpr int kGreetingShots = 10;
constexpr Ms kShotInterval = 100ms;
constexpr int kKillsToParkLogo = 10;

/// A spot in the lower right quarter of the screen.
Point draw_shot_target(Core& core) {
    // With XC at 500 and YC at 300, x falls between 725 and 975 and y between 375 and 525.
    const double x = 1.45 * core.env.XC + core.rnd(0, core.env.XC / 2);
    const double y = 1.25 * core.env.YC + core.rnd(0, core.env.YC / 2);
    return {x, y};
}

}  // namespace

TitleVisit::TitleVisit(Group& view, Frontend& services, Options options)
    : services_(services), road_(view, services.stage), front_(view.add_group()), scope_(services.engine) {
    const Environment& env = services.core.env;
    // The menu comes first, because the logo's place is worked out from the top edge of the menu's
    // contents.
    add_menu(options);
    logo_ = front_->add<Logo>(Point{env.XC, env.YC / 2}, menu_->content_bounds().yMin - kLogoAboveMenu,
                              [this, first = options.first] {
                                  if (first) shoot_screen();
                              });
    logo_->to_back();
    imprint_ = add_imprint(services.kit, *front_);
    bullet_holes_ = front_->add_group();
    // scope_ is the last member and so is destroyed first, while the road, the logo and the count
    // that its callbacks use still exist.
    scope_.listen(road_.monster_shot(), [this] { count_kill(); });
}

void TitleVisit::add_menu(Options options) {
    menu_ = front_->add<TitleMenu>(services_, TitleMenuOptions{.y = road_.baseline(kTruckLane) - kMenuRise,
                                                               .saved_game = options.saved_game,
                                                               .on_newgame = [this] { clicked_newgame(); },
                                                               .on_continue = [this] { clicked_continue(); }});
    if (options.first) menu_->fade_in_newgame();
    // After the first showing only the continue button can fade in, and only while the game state
    // is playing.
    if (options.first || services_.world.gamestate == GameState::playing) menu_->fade_in_continue();
}

void TitleVisit::take_input() {
    menu_->enabled = true;
    BackKey& back_key = services_.core.back_key;
    if (services_.core.env.has_mouse()) {
        back_key.register_hwback_function(scope_, [this] { menu_->clicked_options(); });
    } else {
        back_key.remove_hwback_function();
    }
}

void TitleVisit::tell_of_lost_game(std::string why) {
    Kit& kit = services_.kit;
    // The only button goes straight to the new game's options, without the question about
    // restarting, as no game is left to lose.
    front_->insert(*kit.message_notification.display_alert(
        {.text = std::move(why),
         .buttons = {{kit.strings.getString("#newgame"), [this] { show_newgame_options(); }}}}));
}

void TitleVisit::shoot_screen() {
    services_.kit.sound.play("titleshot");
    const auto shoot = [this] { shootbullet(services_.stage, *bullet_holes_, draw_shot_target(services_.core)); };
    scope_.every(kShotInterval, shoot, kGreetingShots);
}

void TitleVisit::count_kill() {
    // Kills still count while the sheet is open, though they cannot park the logo then. With 8
    // kills before and 4 during the sheet the count is 12, and the next kill after the sheet has
    // gone parks the logo at once.
    if (++entity_click_count_ >= kKillsToParkLogo && !logo_->parked() && !sheet_.alive()) logo_->park();
}

void TitleVisit::clicked_continue() {
    menu_->hide_buttons();
    services_.progress.analyze.continue_game();
    peel_out(road_.truck(), [this] { continue_game(); });
}

void TitleVisit::continue_game() {
    resume_game_clock(services_.progress);
    services_.world.gamestate = GameState::continue_game;
    services_.core.scenes.change_scene(scene_id::worldmap, change_scene_speed);
}

void TitleVisit::clicked_newgame() {
    menu_->offers_continue() ? display_newgame_confirmation() : show_newgame_options();
}

void TitleVisit::display_newgame_confirmation() {
    Kit& kit = services_.kit;
    const auto do_yes = [this] {
        show_newgame_options();
        services_.kit.sound.play("countup");
    };
    // Nothing has changed on the title yet, so the "no" button needs no action of its own.
    front_->insert(*kit.message_notification.display_alert(
        {.text = kit.strings.getString("#restart"),
         .buttons = {{kit.strings.getString("#yes"), do_yes}, {kit.strings.getString("#no")}}}));
}

void TitleVisit::show_newgame_options() {
    menu_->hide_buttons();
    if (logo_->parked()) {
        logo_->go_home();
        // Once back home, the logo takes another ten kills to park.
        entity_click_count_ = 0;
    }
    // This must come before the choice is made, which counts the road's truck as its first;
    // replacing the truck later would lose the parts fitted to it.
    road_.show_default_truck();
    imprint_->isVisible = false;
    trucks_.emplace(road_, services_.core.player_data);
    sheet_ = front_->add<NewGameSheet>(
        services_.kit, road_, *trucks_, *logo_,
        NewGameSheetOptions{.on_start = [this](Difficulty difficulty) { start_new_game(difficulty); },
                            .on_cancel = [this] { cancel_new_game(); }});
}

void TitleVisit::cancel_new_game() {
    imprint_->isVisible = true;
    menu_->show_buttons();
    // The unlocked trucks go with the choice, even one that has been driven in, and then the road
    // gets its current truck back.
    trucks_.reset();
    road_.show_current_truck();
    take_input();
}

void TitleVisit::start_new_game(Difficulty difficulty) {
    Truck& truck = trucks_->chosen();
    // trucks_ has to last until the truck has gone, because open_new_game() asks it again for the
    // chosen truck's id and fitted parts. It also picks the first scene from the settings that are
    // changed below.
    peel_out(truck, [this] { open_new_game(); });
    services_.core.settings.difficulty = difficulty;
    services_.core.profile.settings_write();
    services_.progress.analyze.new_game(services_.kit.strings.getString("#" + truck.data.truck_id));
}

void TitleVisit::open_new_game() {
    const Truck& truck = trucks_->chosen();
    new_game_setup(services_.world, {.id = truck.data.truck_id, .parts = truck.upgrades.fitted()});
    services_.core.scenes.change_scene(first_scene_of_game(services_.core.settings), change_scene_speed);
}

}  // namespace pellvane::frontend
