/*
 * Builds a ticket out of text and pictures laid on a paper sheet, and later colours its icons to
 * judge a folded taco. The constructor measures the paper first, places the heading and the
 * picture, then stacks the extras above the holds, keeping the outlined icons in members. Showing
 * and hiding clues just walks those icons, so it can be repeated without rebuilding the sheet.
 */
#include "kitchen/builder/order_sheet.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "engine/text/text.hpp"
#include "kit/kit.hpp"
#include "kitchen/builder/summary.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Size kTitle{220, 64};  // Two lines.
constexpr double kTallestPicture = 80;
constexpr Point kPictureInset{30, 40};
constexpr Point kFirstLine{15, 75};
constexpr double kMarkWidth = 36;
constexpr double kIconScale = 0.5;
constexpr double kIconGap = 5;

}  // namespace

OrderSheet::OrderSheet(Group& parent, Kit& kit, const OrderedTaco& of, const CancelHandler& on_cancel)
    : Group(parent), order(of) {
    // The size is kept because the price, the taco's picture and the cancel button are placed from
    // the paper's right or bottom edge.
    paper_ = add_picture(taco_building_gfx + "tacobuilding_ordersheet.png", {.anchorX = 0, .anchorY = 0})
                 ->local_bounds()
                 .size();
    add_heading(kit);
    add_picture_of_taco();
    const double extras_height = add_line("+", order.extras, kFirstLine.y);
    // With no extras the height is 0 and the holds move up to y 75; with extras 40 high they start
    // at 115.
    add_line("-", order.holds, kFirstLine.y + extras_height);
    if (on_cancel) add_cancel_button(kit, on_cancel);
    // Has to follow the two lines, which fill the map of icons that it walks.
    hide_clues();
}

void OrderSheet::add_heading(Kit& kit) {
    const std::string& font = kit.core.env.order_font;
    const std::string title = kit.strings.getString(order.recipe->name);
    create_fitted_text(*this,
                       {.text = title, .font = font, .fontSize = 30, .width = kTitle.width, .height = kTitle.height},
                       {.x = 25, .y = 13, .anchorX = 0, .anchorY = 0, .fill = colors::black});
    const std::string price = money_text(kit.strings, kit.core.prices.get_tacobuilder_price(order.recipe->id));
    add_text({.text = price, .font = font, .fontSize = 35, .width = 150, .align = Align::right},
             {.x = paper_.width - 100, .y = 35, .fill = colors::black});
}

void OrderSheet::add_picture_of_taco() {
    const Size full = order.recipe->imgSize;
    // Shrinks tall pictures but does not enlarge small ones: 160 high gives a scale of 0.5, and 60
    // high stays at 1.
    const double scale = std::min(1.0, kTallestPicture / full.height);
    const Point corner = Point{paper_.width, paper_.height} - kPictureInset;
    tacoIcon_ = create_outlined_object(*this, order.recipe->img, colors::white,
                                       {.at = corner - Point{full.width, full.height} * scale / 2, .scale = scale});
    tacoIcon_->set_size(full);
}

double OrderSheet::add_line(const std::string& mark, const std::set<std::string>& ingredients, double top) {
    if (ingredients.empty()) return 0;
    const auto line = add_group({.x = kFirstLine.x, .y = top});
    const auto sign = line->add_text(
        {.text = mark, .font = original_order_font, .fontSize = 35, .width = kMarkWidth, .align = Align::center},
        {.anchorX = 0, .anchorY = 0, .fill = colors::black});
    double left = kMarkWidth;
    for (const std::string& id : ingredients) {
        const auto icon = create_outlined_object(*line, catalogue().at(id).img, colors::white, {.scale = kIconScale});
        // The icon is placed by its centre while `left` tracks its edge: a first icon 40 wide sits
        // at 36 + 20 = 56, and the next begins at 36 + 40 + 5 = 81.
        icon->set_position({left + icon->content_width() / 2, sign->height() / 2});
        left += icon->content_width() + kIconGap;
        icons_[id] = icon;
    }
    return line->height();
}

void OrderSheet::add_cancel_button(Kit& kit, const CancelHandler& on_cancel) {
    const auto cross = add_picture(taco_building_gfx + "pagebutton_quit.png");
    cross->set_size({48, 48});
    const auto button = kit.widgets.press_button(*this, *cross);
    button->place({.x = paper_.width - 2, .y = 14, .name = "order_cancel_button"});
    button->setHitbox({64, 64}, {-8, 8});
    // The handler is copied because the constructor's reference may be gone by the time of a tap.
    button->setTapHandler([this, on_cancel] { on_cancel(*this); });
}

void OrderSheet::show_clues(const FoldedTaco& taco) {
    // An empty result lights the picture as right. A wrong ingredient that is neither an extra nor
    // a hold has no icon of its own, so it shows in the picture alone.
    const IngredientCounts wrong = leftovers(taco.ingredients, order);
    show_clue(*tacoIcon_, wrong.empty(), 6);
    for (const auto& [id, icon] : icons_) show_clue(*icon, !wrong.contains(id), 3);
}

void OrderSheet::hide_clues() {
    hide_clue(*tacoIcon_);
    for (const auto& [id, icon] : icons_) hide_clue(*icon);
}

}  // namespace pellvane::kitchen
