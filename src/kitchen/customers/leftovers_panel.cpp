/*
 * Builds a panel from the signed surplus of a wrong taco: entries below zero go into one column,
 * those above into another, and a background is sized to them. The layout and scale must be
 * settled before come_and_go starts, since the slide is worked out from the final height.
 */
#include "kitchen/customers/leftovers_panel.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/drawn_canvas.hpp"
#include "core/display/slices.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kColumnGap = 30;
constexpr Ms kSlide = 250ms;

void append_line(Group& column, std::string text, double font_size, double gap) {
    const double top = column.height() + gap;
    column.add_text({.text = std::move(text), .font = game_font, .fontSize = font_size},
                    {.y = top, .anchorY = 0, .fill = colors::black});
}

/// Lists the ingredients whose surplus has that sign, if there are any.
void add_column(Group& columns, const Strings& strings, const IngredientCounts& leftovers, int wanted_sign) {
    Ref<Group> column;
    for (const auto& [id, surplus] : leftovers) {
        if (sign(surplus) != wanted_sign) continue;
        // The heading waits for the first match, so a sign without entries adds no group, and the
        // constructor can tell from the number of children whether there are two columns to set
        // apart.
        const bool first = !column;
        if (first) {
            column = columns.add_group();
            append_line(*column, strings.getString(wanted_sign < 0 ? "#not-enough" : "#too-many"), 50, 0);
        }
        append_line(*column, strings.getString(catalogue().at(id).name), 25, first ? 4 : 0);
    }
}

void set_side_by_side(DisplayObject& left, DisplayObject& right) {
    // Widths of 200 and 120 put the columns at x = -130 and 130, the wider one deciding for both.
    right.x = std::max(left.width(), right.width()) / 2 + kColumnGap;
    left.x = -right.x;
}

}  // namespace

LeftoversPanel::LeftoversPanel(Group& parent, Kit& kit, const IngredientCounts& leftovers) : Group(parent) {
    const auto columns = add_group();
    add_column(*columns, kit.strings, leftovers, -1);
    add_column(*columns, kit.strings, leftovers, 1);
    if (columns->children().size() == 2) set_side_by_side(*columns->children()[0], *columns->children()[1]);
    columns->set_position(-columns->local_bounds().centre());
    // Comes after the columns because it takes its size from them, and so has to be sent behind
    // them.
    create_nine_slice(*this, {columns->width(), columns->height() - 20},
                      NineSliceImages::named(town_gfx + "stats_nine_slice/stats_ns_"))
        ->to_back();

    const Environment& env = kit.core.env;
    place({.x = env.XC, .scale = std::min(1.0, env.YC / height()), .name = "leftovers"});
    come_and_go(DrawnCanvas(env).drawn.yMax);
}

void LeftoversPanel::come_and_go(double screen_height) {
    const double half = content_height() / 2;
    // With a screen height of 768 and a panel 200 high, y starts at 968, rests at 658 with 10 to
    // spare below, and leaves for 868, where the top edge is just off the screen.
    y = screen_height + 2 * half;
    tween({.y = screen_height - half - 10, .time = kSlide, .delay = 1000ms, .easing = ease::out_back});
    tween({.y = screen_height + half, .time = kSlide, .delay = 5000ms, .easing = ease::in_back, .on_complete = [this] {
               remove();
           }});
}

}  // namespace pellvane::kitchen
