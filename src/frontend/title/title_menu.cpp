/*
 * Builds the title's buttons and decides when a tap counts. The `enabled` flag is shared by them
 * all: it starts false, show_buttons sets it, and hide_buttons or opening another screen clears
 * it. Most buttons reach their action through gated, while the options button makes the same check
 * itself. The imprint at the end is independent of the menu and only shares its language message.
 */
#include "frontend/title/title_menu.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kButtonGap = 10;
constexpr double kServiceButtonPitch = 87;
constexpr Ms kFadeInTime = 500ms;
constexpr Ms kToggleTime = 50ms;

constexpr double kVersionFontSize = 14;
constexpr double kVersionRise = 10;
constexpr double kMarkRise = 0.6;  ///< Of its own height.
constexpr Point kMarkRelief{2, -2};

void fade_in(DisplayObject& object, Ms time) {
    object.alpha = 0;
    object.tween({.alpha = 1, .time = time});
}

}  // namespace

TitleMenu::TitleMenu(Group& parent, Frontend& services, TitleMenuOptions options)
    : Group(parent), services_(services), options_(std::move(options)) {
    add_main_buttons();
    add_corner_button(services.kit, *this, {.name = "cog", .click = [this] { clicked_options(); }});
    if (!services.core.env.has_mouse()) add_service_buttons();
    services.core.messages.add_message<msg::LanguageUpdate>(*this, [this] { relabel(); });
}

// The flag is read at the tap, not when the button is made, so one callback serves for as long as
// the menu lives.
Callback TitleMenu::gated(Callback action) {
    return [this, action = std::move(action)] {
        if (!enabled) return;
        services_.kit.sound.play("click");
        action();
    };
}

void TitleMenu::add_main_buttons() {
    Kit& kit = services_.kit;
    button_newgame_ = add_menu_button(kit, *this, BarColor::red, "#newgame", gated(options_.on_newgame));
    button_continue_ = add_menu_button(kit, *this, BarColor::orange, "#continue", gated(options_.on_continue));
    // With a button 90 high the two stand 50 above and 50 below the given y. Without a saved game
    // the spread is 0 and New game takes the middle. Continue is made even then, but hidden, so
    // fading and relabelling need no check.
    const double spread = offers_continue() ? (kButtonGap + button_newgame_->gfx->height()) / 2 : 0;
    button_newgame_->place({.x = kit.core.env.XC, .y = options_.y - spread});
    button_continue_->place({.x = kit.core.env.XC, .y = options_.y + spread, .visible = offers_continue()});
}

void TitleMenu::add_service_buttons() {
    const auto add = [this](const char* button_name, void (TitleMenu::*action)()) {
        const Callback click = gated([this, action] { (this->*action)(); });
        return add_corner_button(services_.kit, *this, {Corner::bottom_right, button_name, click});
    };
    add("highscores", &TitleMenu::clicked_gamecenter);
    if (services_.core.env.PLATFORM != OperatingSystem::android) return;
    // Both buttons are made in the same corner, so this one is moved left to lie beside the first.
    add("achievement", &TitleMenu::clicked_achievements)->x -= kServiceButtonPitch;
}

void TitleMenu::fade_in_newgame() {
    fade_in(*button_newgame_, kFadeInTime);
}

void TitleMenu::fade_in_continue() {
    fade_in(*button_continue_, kFadeInTime);
}

// Cancelling first keeps a fade that is still running from working against the new one.
// show_buttons does the same.
void TitleMenu::hide_buttons() {
    enabled = false;
    cancel_tweens();
    tween({.alpha = 0, .time = kToggleTime});
}

void TitleMenu::show_buttons() {
    enabled = true;
    cancel_tweens();
    fade_in(*this, kToggleTime);
}

void TitleMenu::clicked_options() {
    // Clears the flag as it tests it, so a second tap does not open the options twice. Nothing
    // here sets it again: that is left to show_buttons or the menu's owner.
    if (!std::exchange(enabled, false)) return;
    services_.kit.sound.play("click");
    services_.core.scenes.overlay_options();
}

void TitleMenu::clicked_gamecenter() {
    // The menu stays off until the callback from game_connect turns it on again.
    enabled = false;
    services_.progress.game_connect.show_leaderboards(*this, [this] { enabled = true; });
    services_.progress.analyze.went_to_GC();
}

void TitleMenu::clicked_achievements() {
    enabled = false;
    services_.progress.game_connect.show_center(*this, [this] { enabled = true; });
}

void TitleMenu::relabel() {
    button_newgame_->setText(services_.kit.strings.getString("#newgame"));
    button_continue_->setText(services_.kit.strings.getString("#continue"));
}

Ref<Group> add_imprint(Kit& kit, Group& parent) {
    const Environment& env = kit.core.env;
    const auto imprint = parent.add_group({.x = env.XC, .y = env.H, .name = "imprint"});

    const auto mark = imprint->add_group();
    mark->add_picture(title_gfx + "marzolt-games-new-logo-black.png");
    mark->add_picture(title_gfx + "marzolt-games-new-logo-red.png", {.at = kMarkRelief});
    mark->y = -kMarkRise * mark->height();

    // Looks the text up at each call, so the same function gives the first text and the one after
    // a change of language.
    const auto version_line = [&kit] { return kit.strings.getStringWithArguments("#version", version); };
    ShadowedText& line = *create_shadowed_text(
        *imprint, {.text = version_line(), .font = game_font, .fontSize = kVersionFontSize}, {.y = -kVersionRise});
    kit.core.messages.add_message<msg::LanguageUpdate>(line, [&line, version_line] { line.setText(version_line()); });
    return imprint;
}

}  // namespace pellvane::frontend
