/*
 * Creates texts with a dark shadow or outline, shrinks texts to fit a box, and shows short-lived
 * texts that rise and fade. A shadowed label is a group of copies of one text, and its setters
 * pass each change on to the copies. The bounce texts build on the outlined label: a new one steps
 * aside from those still showing, is pushed back onto the screen, and only then starts to move.
 */
#include "core/display/texts.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/collision.hpp"
#include "core/constants.hpp"
#include "engine/engine.hpp"

namespace pellvane {

namespace {

constexpr Point kShadowOffset{-2, 2};
constexpr Color kShadowColor = Color::grey(0.1);
/// Up to this font size an outline is as wide as the shadow's step, and above it in proportion.
constexpr double kOutlineSizePerStep = 72;

constexpr double kFitStep = 2;
constexpr double kSmallestFit = 8;

constexpr Color kBounceColor{0.9, 0, 0};
constexpr double kBounceRise = 100;
constexpr Ms kBounceTime = 1000ms;

/// Jumps across the other text and ends edge to edge with it. Where that lands beyond a side of the screen, from which
/// it would be pushed back onto the other, it steps back the near way instead.
void step_aside(DisplayObject& label, const DisplayObject& other, double screen_width) {
    const Bounds own = label.content_bounds();
    const Bounds theirs = other.content_bounds();
    if (!doAABBsOverlap(own, theirs)) return;
    // These are the moves that bring the two edge to edge. A label at 100 to 200 over one at 150
    // to 260 needs 160 to the right or 50 to the left.
    const double right = theirs.xMax - own.xMin;
    const double left = own.xMax - theirs.xMin;
    const bool right_fits = own.xMax + right <= screen_width;
    const bool left_fits = own.xMin - left >= 0;
    // The longer move is the one that crosses the other text. In that example the label goes right
    // to 260 to 360 on a screen 480 wide, but on one 320 wide it steps left to 50 to 150. If
    // neither side fits, it still jumps across.
    const bool across_is_right = left < right;
    const bool go_right = across_is_right ? right_fits || !left_fits : right_fits && !left_fits;
    label.x += go_right ? right : -left;
}

void keep_on_screen(DisplayObject& label, double screen_width) {
    const Bounds bounds = label.content_bounds();
    if (bounds.xMin < 0) {
        label.x -= bounds.xMin;
    } else if (bounds.xMax > screen_width) {
        label.x -= bounds.xMax - screen_width;
    }
}

void rise_and_fade(DisplayObject& label) {
    const auto leave = [&label] { label.remove(); };
    label.tween(
        {.y = -kBounceRise, .delta = true, .time = kBounceTime, .easing = ease::out_back, .on_complete = leave});
    // in_quint holds the fade back: halfway through, only about 3% of the opacity is gone. Both
    // tweens take the same time, so the label is removed as it vanishes.
    label.tween({.alpha = 0, .time = kBounceTime, .easing = ease::in_quint});
}

}  // namespace

ShadowedText::ShadowedText(Group& parent, const TextOptions& options)
    : Group(parent), shadow(add_text(options, {.at = kShadowOffset, .fill = kShadowColor})), text(add_text(options)) {
    dark_.push_back(shadow);
}

// A big cheer's outline is as bold for its size as a bounce text's.
void ShadowedText::outline() {
    // A font size of 48 keeps the step at 1, while 144 gives 2 and so an offset of (-4, 4).
    const double step = std::max(1.0, text->font_size() / kOutlineSizePerStep);
    const Point offset = kShadowOffset * step;
    shadow->set_position(offset);
    // The shadow already covers one diagonal, and these three copies cover the others: for (-2, 2)
    // they are (2, 2), (2, -2) and (-2, -2).
    for (const Point side : {Point{-offset.x, offset.y}, -offset, Point{offset.x, -offset.y}}) {
        const Ref<Text> copy = add_text(
            text->options(),
            {.at = text->position() + side, .anchorX = text->anchorX, .anchorY = text->anchorY, .fill = shadow->fill});
        // Added after the text, a copy would otherwise cover it.
        copy->to_back();
        dark_.push_back(copy);
    }
}

void ShadowedText::setText(const std::string& value) {
    each([&value](Text& copy) { copy.set_text(value); });
}

void ShadowedText::size(double font_size) {
    each([font_size](Text& copy) { copy.set_font_size(font_size); });
}

void ShadowedText::set_font(const std::string& path) {
    each([&path](Text& copy) { copy.set_font(path); });
}

void ShadowedText::set_anchor(double anchor_x, double anchor_y) {
    each([=](Text& copy) {
        copy.anchorX = anchor_x;
        copy.anchorY = anchor_y;
    });
}

Ref<ShadowedText> create_shadowed_text(Group& parent, const TextOptions& options, Place place) {
    Ref<ShadowedText> label = parent.add<ShadowedText>(options);
    // The fill is taken out of the placement before that is applied to the group, so the colour
    // goes through setColor instead of being set on the whole group.
    label->setColor(std::exchange(place.fill, std::nullopt).value_or(colors::white));
    label->place(place);
    // The placement sets the anchors on the group alone, so they are handed on to the copies here.
    label->set_anchor(label->anchorX, label->anchorY);
    return label;
}

Ref<ShadowedText> create_outlined_text(Group& parent, const TextOptions& options, Place place) {
    Ref<ShadowedText> label = create_shadowed_text(parent, options, std::move(place));
    // This comes last because the outline's copies take their position and anchors from the text
    // as it stands now.
    label->outline();
    return label;
}

Ref<Text> create_fitted_text(Group& parent, TextOptions options, const Place& place) {
    // The box keeps both limits while the text itself is created with height 0, and with width 0
    // as well when no height was given.
    const Size box{options.width, std::exchange(options.height, 0)};
    if (box.height == 0) options.width = 0;
    parent.engine().log.info(fmt::format("Text fitting: w = {}", box.width));
    Ref<Text> text = parent.add_text(options, place);
    fit_text(*text, box);
    return text;
}

void fit_text(Text& text, Size box) {
    Log& log = text.engine().log;
    const auto fits = [&] {
        log.info(fmt::format("Reported width is {}", text.width()));
        return text.width() <= box.width && (box.height == 0 || text.height() <= box.height);
    };
    // The next size is tested before it is set, so the font never shrinks below 8: from 13 it goes
    // to 11 and 9 and stops there, even if the text is still too big.
    while (!fits() && text.font_size() - kFitStep >= kSmallestFit) {
        text.set_font_size(text.font_size() - kFitStep);
        log.info(fmt::format("RESIZING TEXT ({}) to {}", text.text(), text.font_size()));
    }
}

Ref<ShadowedText> BounceTexts::operator()(Point at, const std::string& text, double size) {
    Ref<ShadowedText> label = create_outlined_text(
        engine_.display.root(), {.text = text, .font = number_font, .fontSize = size, .align = Align::center},
        {.at = at, .fill = kBounceColor, .name = std::string(kBounceTextName)});
    // Labels that are gone must be dropped before the loop below dereferences the rest. The new
    // label joins the list only at the end, so it is never compared with itself.
    std::erase_if(live_, [](const Weak<ShadowedText>& other) { return !other; });
    const double screen_width = engine_.display.canvas().width;
    for (const Weak<ShadowedText>& other : live_) step_aside(*label, *other, screen_width);
    // Stepping aside can leave the label beyond a side, so this correction has to follow it.
    keep_on_screen(*label, screen_width);
    rise_and_fade(*label);
    live_.emplace_back(label);
    return label;
}

}  // namespace pellvane
