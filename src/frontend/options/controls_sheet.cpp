/*
 * Lays out a title and the control hints over a shutter picture, with a dark plate sized to fit
 * them. Each entry is a heading with a text below it, and the lower edge that add_line returns
 * passes through add_entry to place whatever comes next. Headings and texts each share a Style, so
 * one long translation shrinks its whole kind and the sheet stays even.
 */
#include "frontend/options/controls_sheet.hpp"

#include "core/core.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"

namespace pellvane::frontend {

namespace {

constexpr double kTitleSize = 80;
constexpr double kTitleTop = 20;
constexpr double kEntryGap = 45;
constexpr double kTextGap = 10;
/// What a column keeps clear on each side, of its neighbour and of the shutter's frame.
constexpr double kColumnMargin = 50;
constexpr double kPlateMargin = 60;
constexpr double kPlateDrop = 40;

}  // namespace

ControlsSheet::ControlsSheet(Group& parent, Kit& kit)
    : Group(parent),
      kit_(kit),
      headings_{.font = game_font, .size = 60, .smallest = 40},
      texts_{.font = kit.core.env.order_font, .size = 40, .smallest = 20} {
    const Environment& env = kit.core.env;
    name = "controls";
    add_picture(ui_gfx + "shutter_no_logo_wide.png", {.at = env.centre()})->block_input();
    // Added before the contents so that it lies behind them, but left without a size until the
    // texts have been set and can be measured.
    const auto plate = add_rect({}, {.alpha = 0.5, .fill = colors::black});

    contents_ = add_group();
    const auto title = create_shadowed_text(
        *contents_, {.text = kit.strings.getString("#controls"), .font = game_font, .fontSize = kTitleSize},
        {.x = env.XC, .y = kTitleTop, .anchorY = 0});
    add_entries(kTitleTop + title->height() + kEntryGap);

    const Bounds box = contents_->local_bounds();
    // The plate is centred on the screen, so the side that reaches farther counts for both. With
    // XC at 500 and contents from 150 to 800, the reach is 350 and the plate 2 * 350 + 60 = 760
    // wide.
    const double reach = std::max(env.XC - box.xMin, box.xMax - env.XC);
    plate->set_size({2 * reach + kPlateMargin, box.height() + kPlateMargin});
    plate->set_position({env.XC, box.centre().y + kPlateDrop});
}

void ControlsSheet::add_entries(double top) {
    const Environment& env = kit_.core.env;
    const double left = env.W / 4;
    const double right = env.W - left;
    const double second_row = add_entry("lanes", {left, top}) + kEntryGap;
    add_entry("shoot", {right, top});
    // Without a mouse there is no "cancel" entry, so "rocket" has the second row to itself and
    // stands in the middle.
    add_entry("rocket", {env.has_mouse() ? left : env.XC, second_row});
    if (env.has_mouse()) add_entry("cancel", {right, second_row});
}

// With a mouse, "shoot" gives the heading "#controls-shoot" and the text "#shoot-desktop", so a
// new action needs strings of both forms.
double ControlsSheet::add_entry(const std::string& action, Point top_centre) {
    const std::string device = kit_.core.env.has_mouse() ? "desktop" : "mobile";
    const double heading_bottom = add_line(headings_, "#controls-" + action, top_centre);
    return add_line(texts_, "#" + action + "-" + device, {top_centre.x, heading_bottom + kTextGap});
}

double ControlsSheet::add_line(Style& style, const std::string& text_id, Point top_centre) {
    const auto line = style.texts.emplace_back(create_shadowed_text(
        *contents_,
        {.text = kit_.strings.getString(text_id), .font = style.font, .fontSize = style.size, .align = Align::center},
        {.at = top_centre, .anchorY = 0}));
    // With XC at 500 a line may be 500 - 2 * 50 = 400 wide. The new line is already in
    // `style.texts`, so it shrinks with the earlier ones, and later lines start from the reduced
    // size. At `smallest` the loop ends even if the line is still too wide.
    while (line->width() > kit_.core.env.XC - 2 * kColumnMargin && style.size > style.smallest) {
        --style.size;
        for (const auto& text : style.texts) text->size(style.size);
    }
    // Measured after the shrinking, so that what follows sits close below the final size.
    return top_centre.y + line->height();
}

}  // namespace pellvane::frontend
