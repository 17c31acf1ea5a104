#pragma once

#include <limits>
#include <string>

#include "engine/display/group.hpp"
#include "kit/kit.hpp"
#include "stores/stock/decor.hpp"

namespace pellvane::store {

/// The store's poster with its caption.
/// Returns the poster's caption.
Ref<Text> hang_poster(Group& wall, Kit& kit, const DecorStyle& style, const Decor& decor, Point at);

/// Moves what stands on the wall to the right, as far as it takes to clear the counter's edge.
void keep_right_of(DisplayObject& object, const DisplayObject& measured, double edge);

/// A band of the screen, from its top to its bottom, open at both ends unless given.
struct Span {
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
};

/// Moves what stands in the room up or down into the band and, where it is higher than the band, shrinks it to fit.
void fit_upright(DisplayObject& object, Span span);

/// The slot machine as it stands in the room, with its name plate.
Ref<Group> stand_slot_machine(Group& wall, Kit& kit, const Decor& decor, Point at);

struct PriceTagOptions {
    int price = 0;
    double width = 74;
    double fontSize = 40;
    bool dollars = false;  ///< Cash has a sign, scrap has none.
};

/// A hand-written card, taped up askew.
Ref<Group> hang_price_tag(Group& parent, Kit& kit, const PriceTagOptions& options, const Place& place);

struct BadgeOptions {
    int count = 0;
    Size least;  ///< It widens for a long number.
    double padding = 0;
    double fontSize = 20;
    Callback tapped;  ///< At most once a second.
};

/// How many of a good the player already has.
Ref<Group> pin_owned_badge(Group& parent, Kit& kit, BadgeOptions options, const Place& place);

}  // namespace pellvane::store
