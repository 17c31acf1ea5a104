/*
 * Puts a keeper's question on the screen and takes exactly one answer to it. The constructor lays
 * a shade over the room, opens the bubble and adds two or three buttons. Clicks count only after
 * the buttons have faded in, while declining works at once, and both end in one closing step that
 * fades everything out, announces the closing and then runs the answer's callback. The shade lives
 * in another layer, so it is faded and discarded separately.
 */
#include "stores/room/keeper_alert.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "stores/room/speech.hpp"

namespace pellvane::store {
namespace {

constexpr Ms kFade = 500ms;
constexpr double kButtonFontSize = 60;
/// From the middle of the bubble to the left edge of the buttons, and between them.
constexpr double kButtonsLeft = 235;
constexpr double kButtonGap = 20;
/// Kept between the buttons and what they rise above, whose picture's own clear margin adds to it.
constexpr double kAboveKept = 4;
/// The least room between the buttons' boxes and the edges of the screen; their frames reach a little beyond.
constexpr double kEdgeMargin = 16;

constexpr Color kGreen = Color::bytes(70, 160, 70);
constexpr Color kRed = Color::bytes(200, 60, 50);
constexpr Color kBlueGrey = Color::bytes(100, 120, 155);
constexpr Color kMauve = Color::bytes(155, 105, 150);
constexpr Color kTeal = Color::bytes(50, 145, 140);

}  // namespace

KeeperAlert::KeeperAlert(Group& parent, Kit& kit, Group& shade_layer, Point keeper, Question question)
    : Group(parent), question_(std::move(question)) {
    const Environment& env = kit.core.env;
    shade_ = shade_layer.add_rect({2 * env.W, 2 * env.H}, {.at = env.centre(), .alpha = 0, .fill = colors::black});
    // Lets the shade take touches while its alpha is still 0, so the room is closed from the start
    // of the fade.
    shade_->isHitTestable = true;
    shade_->block_input();
    shade_->tween({.alpha = 0.75, .time = 1000ms});

    kit.ui.dialog(*add_group({.at = keeper}), {.speechText = question_.text,
                                               .position = kBubbleOffset,
                                               .width = kBubbleWidth,
                                               .fontSize = kBubbleFontSize,
                                               .eat_clicks = true,
                                               .persistent = true,
                                               .check_before_killing = [] { return false; }});
    add_buttons(kit, keeper + kBubbleOffset);
}

void KeeperAlert::add_buttons(Kit& kit, Point bubble) {
    buttons_ = add_group({.at = bubble + Point{kButtonsLeft, 0}, .alpha = 0});
    // A third answer turns the row of buttons into a column and changes the colours of yes and no.
    const bool stacked = question_.third.has_value();
    Point next;
    // The click keeps a reference to the answer, so what is passed in must be part of question_,
    // which lives as long as the alert.
    const auto add_button = [&](const Answer& answer, const char* button_name, Color color) {
        const auto button = kit.widgets.button(*buttons_, {.name = button_name,
                                                           .text = kit.strings.getString(answer.label),
                                                           .fontSize = kButtonFontSize,
                                                           .bcolor = color,
                                                           .click = [this, &answer] { click(answer); }});
        // Half the width is added so that the left edge lies at `next`. In a row, a first button
        // 200 wide puts the second one's left edge at 220; in a column, one 80 high puts it 100
        // lower.
        button->set_position(next + Point{button->width() / 2, 0});
        next = next + (stacked ? Point{0, button->height() + kButtonGap} : Point{button->width() + kButtonGap, 0});
    };
    add_button(question_.yes, "answer-yes", stacked ? kBlueGrey : kGreen);
    add_button(question_.no, "answer-no", stacked ? kMauve : kRed);
    if (stacked) add_button(*question_.third, "answer-third", kTeal);
    // Some languages' answers are long: rather than run off the screen, the buttons shrink towards their left edge.
    const Bounds row = buttons_->content_bounds();
    // On a screen 1000 wide, a row from 500 to 1100 has 1000 - 16 - 500 = 484 to fit in and is
    // scaled by 484 / 600, about 0.81.
    const double room = kit.core.env.W - kEdgeMargin - row.xMin;
    if (row.xMax - row.xMin > room) buttons_->set_scale(room / (row.xMax - row.xMin));
    buttons_->tween({.alpha = 1, .time = kFade, .on_complete = [this] { ready_ = true; }});
}

void KeeperAlert::keep_answers_off(const Bounds& kept) {
    const Bounds row = buttons_->content_bounds();
    if (!row.meets({kept.xMin, kept.yMin - kAboveKept, kept.xMax, kept.yMax})) return;
    // Buttons from 300 to 380 over a box whose top is 350 rise by 380 + 4 - 350 = 34, which puts
    // their lower edge at 346. They move only if their top, now 266, keeps the margin to the
    // screen's edge.
    const double rise = row.yMax + kAboveKept - kept.yMin;
    if (row.yMin - rise >= kEdgeMargin) buttons_->y -= rise;
}

void KeeperAlert::click(const Answer& chosen) {
    if (ready_) answer(chosen);
}

void KeeperAlert::answer(const Answer& chosen) {
    // A second click, or the back key during the fade, ends here, so one callback at most is run.
    if (std::exchange(answered_, true)) return;
    buttons_->remove();
    // The shade takes 1000 ms to darken, but buttons count after 500, so its first fade may still
    // be running.
    shade_->cancel_tweens();
    shade_->tween({.alpha = 0, .time = kFade});
    // The alert is removed only when the fade ends. `chosen` refers into question_ and is still
    // needed for the callback below.
    tween({.alpha = 0, .time = kFade, .on_complete = [this] {
               shade_.discard();
               remove();
           }});
    // By now open() is false, so listeners and the callback both find this question closed.
    closing.emit();
    if (chosen.chosen) chosen.chosen();
}

}  // namespace pellvane::store
