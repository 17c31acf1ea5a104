/*
 * Puts up a bubble, an input-blocking shield and two buttons, and reports one answer. The
 * constructor builds them while the group is transparent, and listening_ turns true only when the
 * fade-in ends. answer() turns it off again, so the callback runs at most once, then clears the
 * shield and the bubble and fades out the rest.
 */
#include "kitchen/customers/question.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Ms kFade = 500ms;
constexpr double kRoomUnderBubble = 35;
/// Between the two answers, at their full size; long words would otherwise make them touch.
constexpr double kLeastGap = 20;

}  // namespace

Question::Question(Group& parent, Kit& kit, Speaker& asker, std::string text, Answer on_answer)
    : Group(parent), on_answer_(std::move(on_answer)) {
    place({.alpha = 0, .name = "question"});
    isHitTestable = true;
    bubble_ = asker.open_bubble({.speechText = std::move(text),
                                 .position = {400, -40},
                                 .width = 600,
                                 .height = Speaker::bubble_height,
                                 .fontSize = 30,
                                 .eat_clicks = true,
                                 .persistent = true,
                                 .check_before_killing = [] { return false; }});
    // Wide enough for the sides that a kitchen shown smaller leaves.
    shield_ = add_rect({2 * kit.core.env.W, 2 * kit.core.env.H}, {.at = kit.core.env.centre(), .alpha = 0});
    // Transparent, yet it must catch touches. It is added before the buttons, so that they lie
    // above it and can still be pressed.
    shield_->isHitTestable = true;
    shield_->block_input();
    add_button(kit, true);
    add_button(kit, false);
    keep_answers_apart();
    tween({.alpha = 1, .time = kFade, .on_complete = [this] { listening_ = true; }});
}

void Question::add_button(Kit& kit, bool accepts) {
    // The bubble was opened by the asker, so its position is carried through content coordinates
    // into this group's own.
    const Point bubble = content_to_local(bubble_->local_to_content());
    const double side = accepts ? -1 : 1;
    const auto button = kit.widgets.button(*this, {.x = bubble.x + 150 * side,
                                                   .y = bubble.y + 200,
                                                   .name = accepts ? "answer_yes" : "answer_no",
                                                   .text = kit.strings.getString(accepts ? "#yes" : "#no"),
                                                   .fontSize = 60,
                                                   .color = accepts ? colors::black : colors::white,
                                                   .bcolor = accepts ? Color{0, 1, 0} : Color{1, 0, 0},
                                                   .click = [this, accepts] { answer(accepts); }});
    const double drop = std::max(100.0, kRoomUnderBubble - bubble_->local_bounds().yMin);
    kit.core.env.ui_scale(*button);
    kit.core.env.ui_adjustxy(*button, bubble + Point{100 * side, drop});
    (accepts ? yes_ : no_) = button;
}

void Question::keep_answers_apart() {
    // Needs both buttons at their final scale and place. If yes ends at -10 and no begins at 5, at
    // scale 1 the gap is 15, short_by is 5, and each moves by 2.5.
    const double yes_right = yes_->x + yes_->local_bounds().xMax * yes_->xScale;
    const double no_left = no_->x + no_->local_bounds().xMin * no_->xScale;
    const double short_by = kLeastGap * yes_->xScale - (no_left - yes_right);
    if (short_by <= 0) return;
    yes_->x -= short_by / 2;
    no_->x += short_by / 2;
}

void Question::answer(bool accepted) {
    if (!std::exchange(listening_, false)) return;
    // Called while the shield still stands. The callback must leave this object alive, since its
    // members are used next.
    on_answer_(accepted);
    // Removed at once, so that it no longer blocks what lies beneath while the answers are still
    // fading.
    shield_->remove();
    bubble_->dismiss_dialog();
    tween({.alpha = 0, .time = kFade, .on_complete = [this] { remove(); }});
}

}  // namespace pellvane::kitchen
