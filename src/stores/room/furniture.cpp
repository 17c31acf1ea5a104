/*
 * Builds the furnishings of a store, such as posters, the slot machine, price tags and badges, and
 * fits objects to the screen. The builders add a group to the parent they are given, fill it and
 * hand back a reference to it or, for the poster, to its caption. The fitting helpers work from
 * measured bounds, so they belong after an object has its content and scale. Price tags draw on
 * the kit's random numbers, so their lean, ink and tape vary.
 */
#include "stores/room/furniture.hpp"

#include <algorithm>

#include "core/core.hpp"
#include "core/display/shakes.hpp"
#include "core/display/texts.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "stores/rules/cooldown.hpp"

namespace pellvane::store {
namespace {

constexpr Color kInk = Color::bytes(42, 30, 46);
constexpr Color kCard{0.698, 0.698, 0.584};
constexpr double kCardHeight = 70;
constexpr Size kTape{10, 25};
constexpr double kTapeInset = 10;
constexpr double kDollarGap = 6;
/// A tag keeps this much of the wall above its tape.
constexpr double kTagHeadroom = 4;

/// A saved number may be beyond the list of the language chosen since.
std::string entry_of(const Strings& strings, const std::string& list, int index) {
    // In a list of 6, a saved 9 gives entry 6 and a 0 gives entry 1. The lower limit is applied
    // last, so the index is never below 1.
    return strings.getindex(list, std::max(1, std::min(index, strings.count(list))));
}

Ref<Text> scribble(Group& card, Random& rnd, const TextOptions& options) {
    // The alpha falls between 0.65 and 0.90, so the number and the sign of one card may differ in
    // strength.
    return card.add_text(options, {.alpha = rnd(65, 90) / 100.0, .fill = colors::black});
}

void write_price(Group& card, Kit& kit, const PriceTagOptions& options) {
    Core& core = kit.core;
    const auto number = scribble(
        card, core.rnd, {.text = std::to_string(options.price), .font = number_font, .fontSize = options.fontSize});
    // Without a sign the number stays in the middle of the card.
    if (!options.dollars) return;
    const auto dollar =
        scribble(card, core.rnd, {.text = "$", .font = core.env.order_font, .fontSize = options.fontSize - 10});
    const double side = kit.strings.reverse_dollarsign() ? 1 : -1;
    // With a number 60 wide, a sign 20 wide and the gap of 6, the sign goes to -33 and the number
    // to 13. They span -43 to -23 and -17 to 43, centred together with the gap between them.
    dollar->x = side * (number->width() + kDollarGap) / 2;
    number->x = -side * (dollar->width() + kDollarGap) / 2;
}

void tape_up(Group& tag, Random& rnd, double width) {
    // A card 74 wide has its corner strips at -27 and 27. The roll below chooses between those two
    // and a single strip in the middle; either way they straddle the card's top edge.
    const double corner = width / 2 - kTapeInset;
    for (const double x : rnd(2) == 1 ? std::vector{0.0} : std::vector{-corner, corner}) {
        tag.add_rect(kTape, {.x = x, .y = -kCardHeight / 2, .rotation = rnd(-10, 40), .alpha = 0.5});
    }
}

}  // namespace

Ref<Text> hang_poster(Group& wall, Kit& kit, const DecorStyle& style, const Decor& decor, Point at) {
    // The poster's number picks both the picture and the list of captions, and postertext picks
    // the entry within that list.
    const std::string number = std::to_string(decor.poster);
    const bool on_windows = kit.core.env.PLATFORM == OperatingSystem::windows;
    const auto poster = wall.add_group({.at = at, .name = "poster"});
    poster->add_picture("_gfx/shop/pvln_shop_poster_" + number + ".png");
    const auto caption = create_fitted_text(*poster,
                                            {.text = entry_of(kit.strings, style.captions + number, decor.postertext),
                                             .font = number_font,
                                             .fontSize = 28,
                                             .width = on_windows ? style.caption_width_on_windows : 200,
                                             .height = 70,
                                             .align = Align::center},
                                            {.y = 110, .fill = kInk});
    caption->name = "poster-caption";
    return caption;
}

void keep_right_of(DisplayObject& object, const DisplayObject& measured, double edge) {
    // Only ever moves right: with the edge at 300, a left side at 280 moves the object by 20 and
    // one at 320 by nothing. `measured` may be just a part of what is moved.
    object.x += std::max(0.0, edge - measured.content_bounds().xMin);
}

void fit_upright(DisplayObject& object, Span span) {
    // A band of 400 shrinks an object 500 high to 0.8 of its scale. An open end makes the band
    // infinite, and the scale is then kept.
    object.set_scale(object.xScale * std::min(1.0, (span.bottom - span.top) / object.content_bounds().height()));
    // Measured again, because the scaling has changed the box. As the object now fits, at most one
    // of the two corrections below applies.
    const Bounds stands = object.content_bounds();
    object.y += std::max(0.0, span.top - stands.yMin) - std::max(0.0, stands.yMax - span.bottom);
}

Ref<Group> stand_slot_machine(Group& wall, Kit& kit, const Decor& decor, Point at) {
    auto machine = wall.add_group({.at = at, .name = "slot-machine"});
    machine->add_picture("_gfx/shop/pvln_shop_slotmachine.png");
    const auto plate = create_fitted_text(*machine,
                                          {.text = entry_of(kit.strings, "#slot-names", decor.slotname),
                                           .font = kit.core.env.order_font,
                                           .fontSize = 34,
                                           .width = 125},
                                          {.x = 18, .y = 30});
    plate->name = "slot-name";
    return machine;
}

Ref<Group> hang_price_tag(Group& parent, Kit& kit, const PriceTagOptions& options, const Place& place) {
    auto tag = parent.add_group(place);
    // The lean goes on an inner group, which leaves the tag's own position and rotation to the
    // caller's `place`.
    const auto card = tag->add_group({.rotation = kit.core.rnd(-10, 10)});
    card->add_rect({options.width, kCardHeight}, {.fill = kCard})->set_stroke(kInk, 2);
    write_price(*card, kit, options);
    // The tape must be on before the tag is measured, since it reaches above the card. A top at -6
    // then moves the tag down by 10, and one at 4 or lower on the screen leaves it alone.
    tape_up(*card, kit.core.rnd, options.width);
    // Whatever the canvas, the tape that holds it up stays on the screen.
    tag->translate_on_canvas({0, std::max(0.0, kTagHeadroom - tag->content_bounds().yMin)});
    return tag;
}

Ref<Group> pin_owned_badge(Group& parent, Kit& kit, BadgeOptions options, const Place& place) {
    Group* badge = parent.add_group(place).get();
    const auto number = badge->add_text(
        {.text = std::to_string(options.count), .font = kit.core.env.order_font, .fontSize = options.fontSize});
    // The plate is sized from the number, so it is added after the text and must then be sent
    // behind it.
    const Size size{std::max(options.least.width, number->width() + options.padding), options.least.height};
    badge->add_rounded_rect(size, 6, {.alpha = 0.75, .fill = colors::black})->to_back();
    // The cooldown lives in the handler itself, hence `mutable`, so each badge counts its own
    // second. A touch within that second still returns true but does nothing else.
    badge->on_touch([badge, tapped = std::move(options.tapped), wait = Cooldown()](const TouchEvent& event) mutable {
        if (event.began() && wait.take(badge->engine(), 1000ms)) {
            grow(*badge);
            tapped();
        }
        return true;
    });
    return badge;
}

}  // namespace pellvane::store
