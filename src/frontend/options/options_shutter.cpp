/*
 * Builds the options on one group that slides over the screen, and guards how they can be left.
 * The shutter's own buttons run through while_open, which tests exiting_ at the click, so they do
 * nothing during the closing roll. The back key changes hands: it is registered without an action
 * while the shutter moves, closes the options once it is down, and dismisses a sheet while one is
 * open. Leaving for another scene goes through begin_leaving, while close ends in hiding the
 * overlay.
 */
#include "frontend/options/options_shutter.hpp"

#include "core/core.hpp"
#include "frontend/options/controls_sheet.hpp"
#include "frontend/options/language_sheet.hpp"
#include "frontend/options/options_layout.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"

namespace pellvane::frontend {

namespace {

constexpr Ms kRollTime = 200ms;
constexpr double kButtonGap = 10;
constexpr double kBottomRowRise = 50;
constexpr double kPhoneRowPitch = 88;
constexpr double kDesktopRowPitch = 52;
constexpr int kFirstButtonRow = 2;
/// The settings and the buttons step back behind a question as quickly as the shutter rolls.
constexpr Ms kStepBackTime = kRollTime;

constexpr std::array kCreditsSceneries{Scenery::desert, Scenery::country, Scenery::rain, Scenery::snow,
                                       Scenery::mountain};

}  // namespace

OptionsShutter::OptionsShutter(Group& parent, Frontend& services) : Group(parent), services_(services) {
    name = "options";
    add_picture(ui_gfx + "shutter_logo_high_wide.png", {.x = services.core.env.XC, .anchorY = 0});
    settings_ = add<SettingsPanel>(services);
    add_buttons();
    lay_out_buttons();
    services.core.messages.add_message<msg::LanguageUpdate>(*this, [this] { relabel(); });
    roll_down();
}

Callback OptionsShutter::while_open(void (OptionsShutter::*action)()) {
    return [this, action] {
        if (!exiting_) (this->*action)();
    };
}

void OptionsShutter::add_buttons() {
    Kit& kit = services_.kit;
    const auto add_bar = [&](BarColor color, const char* text_id, void (OptionsShutter::*action)()) {
        const auto button = add_menu_button(kit, *this, color, text_id, while_open(action));
        kit.core.env.ui_scale(*button);
        return button;
    };
    button_language_ = add_bar(BarColor::orange, "#language-button", &OptionsShutter::display_language_selection);
    button_controls_ = add_bar(BarColor::orange, "#controls-button", &OptionsShutter::display_controls);
    button_main_menu_ = add_bar(BarColor::red, "#menu-button", &OptionsShutter::go_to_title);
    button_main_menu_->isVisible = kit.core.scenes.current_scene_id() != scene_id::title;

    back_button_ = add_corner_button(kit, *this, {Corner::bottom_left, "back", while_open(&OptionsShutter::close)});
    add_corner_button(kit, *this, {Corner::bottom_right, "credits", while_open(&OptionsShutter::enter_credits)});
    if (!kit.core.env.has_mouse()) return;
    add_corner_button(kit, *this, {Corner::top_right, "exit", while_open(&OptionsShutter::display_quit_confirmation)});
}

// Desktops stack the buttons from row 2 down: on a screen over 700 high at 444, 496 and 548. The
// menu button is last, so hiding it leaves no hole. Phones set the other two side by side: with a
// height of 768 they stand at 630, or at 718, the menu button's own row, when that is hidden.
void OptionsShutter::lay_out_buttons() {
    const Environment& env = services_.core.env;
    if (env.has_mouse()) {
        Point at{options_right_column(env), options_row_y(env, kFirstButtonRow)};
        for (const auto& button : {button_language_, button_controls_, button_main_menu_}) {
            button->set_position(at);
            at.y += kDesktopRowPitch;
        }
        return;
    }
    const double bottom_row = env.H - kBottomRowRise;
    const double row = button_main_menu_->isVisible ? bottom_row - kPhoneRowPitch : bottom_row;
    // Half of each width moves its centre out, so the inner edges stay 20 apart round the middle
    // of the screen. The positions hang on the widths, which is why relabel lays out again after
    // changing the texts.
    button_controls_->set_position({env.XC - kButtonGap - button_controls_->width() / 2, row});
    button_language_->set_position({env.XC + kButtonGap + button_language_->width() / 2, row});
    button_main_menu_->set_position({env.XC, bottom_row});
}

void OptionsShutter::relabel() {
    const Strings& strings = services_.kit.strings;
    button_language_->setText(strings.getString("#language-button"));
    button_controls_->setText(strings.getString("#controls-button"));
    button_main_menu_->setText(strings.getString("#menu-button"));
    lay_out_buttons();
}

void OptionsShutter::roll_down() {
    services_.core.back_key.register_hwback_function();
    y = -height();
    // A sheet opened during the roll has already taken the back key; taking it here would make the
    // key close the options from under the sheet.
    tween({.y = 0, .time = kRollTime, .easing = ease::in_cubic, .on_complete = [this] {
               if (!sheet_) take_back_key();
               do_shake_object(*this);
           }});
    services_.kit.sound.play("close-door");
}

void OptionsShutter::take_back_key() {
    services_.core.back_key.register_hwback_function(*this, while_open(&OptionsShutter::close));
}

// exiting_ goes first so that the buttons start nothing during the roll. The toggles do not run
// through while_open and are switched off separately. A roll down still under way is cancelled, or
// two tweens would pull at y; the new one starts from wherever the shutter stands.
void OptionsShutter::close() {
    exiting_ = true;
    services_.core.back_key.register_hwback_function();
    back_button_.discard();
    services_.kit.sound.play("book-close-button");
    services_.kit.sound.play("open-door");
    settings_->disable_toggles();
    cancel_tweens();
    tween({.y = -height(), .time = kRollTime, .easing = ease::in_cubic, .on_complete = [this] {
               services_.core.back_key.remove_hwback_function();
               engine().scenes.hide_overlay();
           }});
}

void OptionsShutter::display_language_selection() {
    show_sheet(*add_language_sheet(services_, *this));
}

void OptionsShutter::display_controls() {
    show_sheet(*add<ControlsSheet>(services_.kit));
}

void OptionsShutter::show_sheet(Group& sheet) {
    // Tells roll_down that the back key is taken. Dismissing the sheet hands the key back to the
    // shutter.
    sheet_ = &sheet;
    services_.kit.sound.play("click");
    const auto dismiss = [this, &sheet] {
        services_.kit.sound.play("back");
        sheet.remove();
        take_back_key();
    };
    add_corner_button(services_.kit, sheet, {.name = "back", .click = dismiss});
    services_.core.back_key.register_hwback_function(sheet, dismiss);
}

bool OptionsShutter::begin_leaving() {
    // The exchange gives the old value: false at the first call, which goes on, and true from then
    // on. The flag is shared, so credits clicked right after the main menu do not start a second
    // change of scene.
    if (std::exchange(leaving_, true)) return false;
    services_.kit.sound.play("click");
    return true;
}

void OptionsShutter::go_to_title() {
    if (begin_leaving()) services_.core.scenes.change_scene(scene_id::title, change_scene_speed);
}

void OptionsShutter::enter_credits() {
    if (!begin_leaving()) return;
    Core& core = services_.core;
    services_.kit.music.end_song();
    core.scenes.change_scene(TripParams{
        .scene = core.rnd.pick(kCreditsSceneries), .zone = Zone::A, .credits = core.scenes.current_scene_id()});
    services_.progress.analyze.watch_credits();
}

void OptionsShutter::display_quit_confirmation() {
    Kit& kit = services_.kit;
    const auto alert = kit.message_notification.display_alert(
        {.text = kit.strings.getString("#do-quit"),
         .buttons = {{kit.strings.getString("#yes"), [this] { quit_yes(); }}, {kit.strings.getString("#no")}}});
    insert(*alert);
    // The question's card is narrower than the settings and the buttons: rather than show through in pieces round
    // it, they leave the shutter bare while it is asked, and come back as they were when it goes.
    show_settings(false);
    alert->on_finalize([this] { show_settings(true); });
}

// Fades the four parts and not the shutter, as the question is inserted in it and would fade too.
// Alpha alone changes, so a main menu button hidden on the title stays hidden. Dropping the
// running tweens lets a quick answer turn the fade round from where it is.
void OptionsShutter::show_settings(bool shown) {
    for (const Ref<Group>& part :
         std::initializer_list<Ref<Group>>{settings_, button_language_, button_controls_, button_main_menu_}) {
        part->cancel_tweens();
        part->tween({.alpha = shown ? 1.0 : 0.0, .time = kStepBackTime});
    }
}

void OptionsShutter::quit_yes() {
    services_.save_before_exit();
    engine().request_exit();
}

}  // namespace pellvane::frontend
