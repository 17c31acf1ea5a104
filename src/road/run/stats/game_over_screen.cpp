#include "road/run/stats/game_over_screen.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/controls/corner.hpp"
#include "kit/kit.hpp"
#include "progress/progress.hpp"
#include "progress/result_buttons.hpp"
#include "road/stage/services.hpp"

namespace pellvane {
namespace {

/// Long enough for a player who is still firing to stop.
constexpr Ms kDeafTime = 2000ms;
constexpr double kTitleFontSize = 90;
constexpr double kTitlePopScale = 0.5;
constexpr Ms kTitlePopTime = 250ms;
constexpr Ms kRiseTime = 1000ms;
constexpr double kBottomMargin = 20;
/// Left above the raised card for the title: what a 16:9 canvas leaves.
constexpr double kTitleRoom = 100;
constexpr double kSideMargin = 10;
/// Of the title's box: how far accents rise above it.
constexpr double kAccentRise = 0.12;
constexpr double kAboveCard = 4;

}  // namespace

GameOverScreen::GameOverScreen(Group& parent, StageServices& services, StatsRecord record, GameOverOptions options)
    : Group(parent), services_(services), record_(std::move(record)), options_(std::move(options)) {
    const Environment& env = services.core.env;
    add_tap_catcher();
    title_ = create_shadowed_text(
        *this, {.text = services.kit.strings.getString("#gameover"), .font = game_font, .fontSize = kTitleFontSize},
        {.x = env.XC, .y = env.H / 3, .scale = kTitlePopScale, .name = "gameover-title"});
    title_->tween({.scale = 1, .time = kTitlePopTime, .easing = ease::out_back});
    panel_ = add<StatsPanel>(services, StatsPanel::Kind::death, record_);
    fit_card(env.H - kBottomMargin);
}

void GameOverScreen::fit_card(double bottom) {
    // A wide phone's canvas is too low for the card and the title above it, and a 5:4 one too narrow for the card.
    // Raised, the card stays below the buttons.
    const Environment& env = services_.core.env;
    const Size room{env.W - 2 * kSideMargin, bottom - kTitleRoom};
    panel_->set_scale(std::min({1.0, room.width / panel_->width(), room.height / panel_->height()}));
    panel_->y = env.H + card_height() / 2;
}

double GameOverScreen::card_bottom(const Bounds& back_button) {
    // Where the card is as wide as the canvas, it would rest on the back button in the corner: it rises above it.
    const double normal = services_.core.env.H - kBottomMargin;
    if (panel_->content_bounds().xMin >= back_button.xMax + kSideMargin) return normal;
    const double raised = back_button.yMin - kSideMargin;
    fit_card(raised);
    return raised;
}

void GameOverScreen::add_tap_catcher() {
    Core& core = services_.core;
    const auto catcher = add_rect(core.env.size(), {.at = core.env.centre(), .visible = false});
    catcher->isHitTestable = true;
    catcher->block_input();
    core.back_key.register_hwback_function();
    after(kDeafTime, [this, catcher, &core] {
        catcher->on_touch([this](const TouchEvent& event) {
            if (event.began()) show_results();
            return true;
        });
        core.back_key.register_hwback_function(*this, [this] { show_results(); });
    });
}

void GameOverScreen::show_results() {
    if (std::exchange(raised_, true)) return;
    services_.progress.sharing.capture_result({title_});
    const auto back = add_buttons();
    const double top = card_bottom(back->content_bounds()) - card_height();
    panel_->tween({.y = top + card_height() / 2, .time = kRiseTime, .easing = ease::out_sine});
    raise_title(top);
    services_.kit.music.play_stats();
    if (options_.on_results) options_.on_results();
}

void GameOverScreen::raise_title(double card_top) {
    // Accents on capitals rise above the title's box, and a low screen leaves less room than the title needs.
    const double room = card_top - kAboveCard;
    const double rise = title_->height() * kAccentRise;
    const double scale = std::min(1.0, room / (title_->height() + rise));
    title_->tween({.y = (room + rise * scale) / 2, .scale = scale, .time = kRiseTime, .easing = ease::in_out_sine});
}

double GameOverScreen::card_height() const {
    return panel_->height() * panel_->yScale;
}

Ref<DisplayObject> GameOverScreen::add_buttons() {
    const auto back = services_.kit.widgets.back(*this, scene_id::title, {.back_callback = [this] { leave(); }});
    place_in_corner(*back, services_.core.env);
    services_.core.back_key.register_hwback_function(*this, [this, back] {
        back->remove();
        leave();
    });
    add<ResultButtons>(services_.progress, ResultButtonOptions{.card = stats_card_builder(services_, record_),
                                                               .share_message = [this] { return share_message(); },
                                                               .leaving = [this] { return leaving_; }});
    return back;
}

std::string GameOverScreen::share_message() const {
    const Strings& strings = services_.kit.strings;
    const std::string fate = build_killed_by_string(strings, record_).value_or(strings.getString("#gameover"));
    return strings.getStringWithArguments("#twitter-body-new", fate, record_.totals.score);
}

void GameOverScreen::leave() {
    if (std::exchange(leaving_, true)) return;
    services_.kit.sound.play("shoot");
    services_.core.scenes.change_scene(scene_id::title, options_.leave_time);
}

}  // namespace pellvane
