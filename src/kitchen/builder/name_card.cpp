/*
 * Shows a text on a bordered card that slides down from above its parent's top edge, and slides
 * back up when the text is withdrawn. Both public calls work from the remembered wanted text: a
 * real change retracts the card and restarts the wait, while a repeat of the same text leaves the
 * running timer and tweens alone.
 */
#include "kitchen/builder/name_card.hpp"

#include "core/constants.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kPadding = 20;
constexpr double kBorder = 10;
constexpr Ms kSlide = 250ms;

}  // namespace

NameCard::NameCard(Group& parent)
    : Group(parent),
      border_(add_rect({}, {.fill = Color::bytes(226, 157, 168)})),
      card_(add_rect({}, {.fill = Color::bytes(240, 236, 210)})),
      text_(add_text({.font = game_font, .fontSize = 30}, {.fill = Color::bytes(51, 51, 51)})) {
    place({.visible = false, .name = "name_card"});
}

/// The delay keeps the card from flapping while the mouse crosses the shelf.
void NameCard::showIngredientToolTip(const std::string& text) {
    if (text == wanted_) return;
    wanted_ = text;
    withdraw();
    after(400ms, [this] {
        write(wanted_);
        place({.x = card_->width() / 2, .y = -height(), .visible = true});
        tween({.y = height() / 2, .time = kSlide, .delay = 100ms});
    });
}

void NameCard::hideIngredientToolTip() {
    if (!std::exchange(wanted_, {}).empty()) withdraw();
}

void NameCard::withdraw() {
    // A show that is still waiting must go as well, or its card would drop in after the hide.
    cancel_timers();
    cancel_tweens();
    tween({.y = -height(), .time = kSlide, .on_complete = [this] { isVisible = false; }});
}

void NameCard::write(const std::string& text) {
    text_->set_text(text);
    // A text 100 wide makes a card 120 wide and a border 130 wide.
    card_->set_size({text_->width() + kPadding, text_->height() + kPadding});
    border_->set_size({card_->width() + kBorder, card_->height() + kBorder});
}

}  // namespace pellvane::kitchen
