/*
 * Assembles a speech bubble from a shadow, a box, a tail and a text, and keeps them matched.
 * Changes to the text, its width, the least height or the tail's direction all end in `fit`, which
 * works out the layout afresh from the measured text.
 */
#include "kit/messages/bubble_body.hpp"

#include <algorithm>

#include "core/constants.hpp"

namespace pellvane {
namespace {

constexpr double kCornerRadius = 20;
constexpr double kShadowDrop = 3;
constexpr double kTailInset = 25;
/// From the middle of the tail's top edge; it is drawn pointing right.
constexpr Point kTailTip{33, 36};
constexpr double kPopInScale = 1.7;

}  // namespace

// The shadow is made before the box so that it lies behind. Both start without a size, and `fit`
// comes last because it reads the text and `least_height_`.
BubbleBody::BubbleBody(Group& parent, const std::string& text, double text_width, double font_size, double least_height)
    : Group(parent),
      bubbleback(add_rounded_rect({}, kCornerRadius, {.y = kShadowDrop, .fill = colors::black})),
      bubble(add_rounded_rect({}, kCornerRadius)),
      tail(add_picture(ui_gfx + "bubbletail.png", {.anchorY = 0})),
      bubbleText(add_text(
          {.text = text, .font = game_font, .fontSize = font_size, .width = text_width, .align = Align::center},
          {.fill = colors::black, .name = "bubble-text"})),
      least_height_(least_height) {
    name = "speech-bubble";
    fit();
}

void BubbleBody::update_text(std::string text) {
    bubbleText->set_text(std::move(text));
    fit();
}

void BubbleBody::set_text_width(double text_width) {
    bubbleText->set_wrap_width(text_width);
    fit();
}

void BubbleBody::set_least_height(double least_height) {
    least_height_ = least_height;
    fit();
}

void BubbleBody::setBubbleDirection(int direction) {
    // Zero counts as 1. The sign kept in `xScale` also steers `fit` and `tail_tip`.
    tail->xScale = direction < 0 ? -1 : 1;
    fit();
}

Point BubbleBody::tail_tip() const {
    return tail->position() + Point{kTailTip.x * tail->xScale, kTailTip.y};
}

Handle BubbleBody::pop_in(Callback on_complete) {
    // Starts oversized and shrinks to full size; the starting alpha is left to the caller.
    set_scale(kPopInScale);
    return tween(
        {.scale = 1, .alpha = 1, .time = 500ms, .easing = ease::out_circ, .on_complete = std::move(on_complete)});
}

void BubbleBody::fit() {
    // A text of 100 x 30 with a least height of 50 gives a box of 120 x 70. The tail then goes to
    // (-35, 35), or to (35, 35) when mirrored.
    const Size box{bubbleText->width() + padding, std::max(bubbleText->height(), least_height_) + padding};
    bubbleback->set_size(box);
    bubble->set_size(box);
    tail->set_position({tail->xScale * (kTailInset - box.width / 2), box.height / 2});
}

}  // namespace pellvane
