/*
 * Plays two short shows over the counter, one for a tip and one for a refund. Each builds its
 * pieces under the given parent, sets them moving and has them remove themselves when their last
 * movement ends, so the caller has nothing to clean up. The tip's bills and text run independently
 * of each other, while the refund's letters share one stamp that is removed as a whole.
 */
#include "kitchen/builder/money_shows.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr int kBills = 3;
constexpr Point kBillStart{-200, -50};  // From the centre of the canvas.
constexpr Point kBillEnd{-50, -100};
constexpr Point kBannerShadow{0, 6};
constexpr double kLetterGap = 3;
/// The palette's green, a step above the base to stand out from the tiles, and the dark end of its ramp for the shadow.
constexpr Color kTipGreen = Color::bytes(142, 203, 69);
constexpr Color kTipShadow = Color::bytes(29, 59, 56);
constexpr double kTipMargin = 10;  // A long tip's text keeps from the screen's edges.
constexpr double kRefundRise = 100;
constexpr double kRefundShrink = 0.95;  // A step at a time, until the word fits across.

void throw_bill(Group& parent, Core& core) {
    // Both inner control points sit 200 above their end of the path, with a random sideways shift,
    // so the bill flies in an arc and no two throws need look alike.
    const auto handle_above = [&core](Point end) { return end + Point{core.rnd(-30, 30), -200}; };
    const Point from = core.env.centre() + kBillStart;
    const Point to = core.env.centre() + kBillEnd;
    const std::string picture = "_gfx/entities/collectable/cash/cash" + std::to_string(core.rnd(2)) + ".png";
    const std::array controls{from, handle_above(from), handle_above(to), to};
    const auto bill = parent.add_picture(picture, {.at = from});
    core.transition_curve(*bill, generate_curve(15, controls),
                          {.time = 300ms, .rotate = true, .on_complete = [bill] { bill->remove(); }});
}

std::vector<std::string> characters_of(const std::string& utf8) {
    std::vector<std::string> characters;
    for (const char byte : utf8) {
        // In UTF-8 the bytes after a character's first have 10 as their top bits. For "ñ", C3
        // starts a new entry and B1 joins it, since B1 & C0 is 80. Splitting by byte would break
        // such letters.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        // The second test gives back() an entry to add to even if the text begins with a
        // continuing byte.
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

/// One group for each letter, centred as a whole on the row's origin.
Ref<Group> createRefundLetters(Group& parent, const std::string& word) {
    const auto row = parent.add_group();
    double left = 0;
    for (const std::string& character : characters_of(word)) {
        const auto letter = row->add_group();
        const TextOptions glyph{.text = character, .font = game_font, .fontSize = 150};
        letter->add_text(glyph, {.at = kBannerShadow, .fill = colors::black});
        letter->add_text(glyph, {.fill = Color{1, 0, 0}});
        // `left` is the letter's left edge and x its middle. Letters 40 and 60 wide get 20 and 43
        // + 30 = 73.
        letter->x = left + letter->width() / 2;
        left += letter->width() + kLetterGap;
    }
    // The gap after the last letter does not count towards the width. In that example `left` ends
    // at 106, so everything moves by 103 / 2 = 51.5, to -31.5 and 21.5.
    for (const auto& letter : row->children()) letter->x -= (left - kLetterGap) / 2;
    return row;
}

/// Gives how long it takes.
Ms doLetterFallAnimation(Group& row, Core& core, Ms start) {
    constexpr Ms kFall = 750ms;
    // Divided by the row's scale because the letters move in the row's own units. The row must
    // therefore have its final scale before this is called.
    const double floor = (core.env.YC + kRefundRise + 100) / row.yScale;
    for (const auto& letter : row.children()) {
        start += 100ms;
        letter->tween(
            {.y = floor, .rotation = core.rnd(-50, 50), .time = kFall, .delay = start, .easing = ease::in_cubic});
    }
    // `start` is now the last letter's delay. Six letters from 1250 ms begin to fall at 1350 to
    // 1850 ms, which gives 2600 ms.
    return start + kFall;
}

}  // namespace

void show_tip(Group& parent, Kit& kit) {
    Core& core = kit.core;
    const auto text = create_shadowed_text(
        parent, {.text = kit.strings.getString("#just-the-tip"), .font = game_font, .fontSize = 100},
        {.x = core.env.XC, .y = core.env.YC + 150, .fill = kTipGreen, .name = std::string(kFlourishTextName)});
    text->shadow->set_position(kBannerShadow);
    text->setShadowColor(kTipShadow);
    // Only ever shrinks: a text 920 wide on a canvas of 480 gets 460 / 920 = 0.5, and a short one
    // stays at 1.
    text->set_scale(std::min(1.0, (core.env.W - 2 * kTipMargin) / text->width()));
    text->tween({.y = core.env.YC - 200, .time = 500ms, .easing = ease::out_back});
    // Waits until long after the first movement has ended at 500 ms, since both drive y. The text
    // is gone at 2750 ms.
    text->tween({.y = core.env.YC - 250,
                 .alpha = 0,
                 .time = 750ms,
                 .delay = 2000ms,
                 .easing = ease::in_cubic,
                 .on_complete = [text] { text->remove(); }});
    throw_bill(parent, core);
    // The first bill has been thrown above, so the timer throws the remaining two, at 200 and 400
    // ms.
    parent.every(
        200ms, [&parent, &core] { throw_bill(parent, core); }, kBills - 1);
}

void show_refund(Group& parent, Kit& kit) {
    kit.sound.play("buzzer");
    const auto stamp = parent.add_group({.at = kit.core.env.centre(), .scale = 5, .alpha = 0, .name = "refund"});
    const auto row = createRefundLetters(*stamp, kit.strings.getString("#refund"));
    // Found by trial: a word 600 wide on a canvas of 480 takes five steps, down to about 464.
    double scale = 1;
    while (row->width() * scale > kit.core.env.W) scale *= kRefundShrink;
    row->place({.y = -kRefundRise, .scale = scale});
    stamp->tween({.scale = 1, .alpha = 1, .time = 250ms});
    // The fall begins after the stamp has shrunk to its normal size, and the stamp is removed when
    // the last letter is down.
    stamp->after(doLetterFallAnimation(*row, kit.core, 1250ms), [stamp] { stamp->remove(); });
}

}  // namespace pellvane::kitchen
