/*
 * Lays out a title, an optional picture and one or two columns of ingredient rows on a page. Each
 * build method picks the item definitions and the column sizes; add_rows puts them in name order,
 * works out where each goes and hands it to addIngredientRow. Amounts are asked for while a row is
 * being built, so a finished page does not follow later changes.
 */
#include "kitchen/customers/book_pages.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/core.hpp"
#include "core/display/outlined_object.hpp"
#include "core/display/texts.hpp"
#include "kit/kit.hpp"
#include "kitchen/customers/dance.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Color kRunOutRed{0.9, 0, 0};
constexpr double kColumnWidth = 206;
constexpr double kPantryTop = 30;
constexpr double kPantryHeight = 428;
constexpr std::size_t kPantryRows = 9;
constexpr double kRecipeTop = 165;
constexpr double kRecipeHeight = 287;
constexpr std::size_t kRecipeRows = 6;
constexpr double kPictureY = 82.5;
constexpr double kTallestPicture = 150;
constexpr double kSmallestFont = 10;
constexpr double kCellPadding = 6;
constexpr double kAmountClearance = 12;  // Keeps long numbers off the picture beside them.

// The list borrows the catalogue's own definitions, so it must not outlive them.
ItemList all_of(ItemType type) {
    ItemList items;
    for (const std::string& id : catalogue().getAllIDsFromItemType(type)) items.push_back(&catalogue().at(id));
    return items;
}

// Stops at the first size that fits, or once the size is 10 or less, and a text still too wide
// then is left so. The last step can pass below 10: a title goes 35, 33 and so on to 11 and then
// 9.
void shrink_to(Text& text, double max_width, double step) {
    while (text.width() > max_width && text.font_size() > kSmallestFont) text.set_font_size(text.font_size() - step);
}

void add_amount(Group& row, const TextOptions& options, Color ink, Size cell) {
    const auto amount = create_shadowed_text(
        row, options, {.x = cell.width / 8 - kAmountClearance / 4, .y = cell.height / 2, .fill = ink});
    // The number gets a quarter of the cell less the clearance: 206 / 4 - 12 = 39.5 wide in a
    // two-column cell. Height counts too, as rows can be low.
    const auto too_big = [&] {
        return amount->text->width() > cell.width / 4 - kAmountClearance ||
               amount->text->height() > cell.height - kCellPadding;
    };
    while (too_big() && amount->size() > kSmallestFont) amount->size(amount->size() - 1);
    amount->setShadowColor(colors::white);
    amount->shadow->set_position({-1, 1});
}

void add_icon(Group& row, const std::string& path, Size cell) {
    const Point centre{cell.width * 5 / 16, cell.height / 2};
    // Added before the picture itself so that it lies beneath, showing as a dark rim 2 below. It
    // is also what the scale is measured on, so that must happen before it is scaled.
    const auto silhouette = row.add_picture(path, {.at = centre + Point{0, 2}, .fill = colors::black});
    const double scale = std::min((cell.height - kCellPadding) / silhouette->height(),
                                  (cell.width / 4 - kCellPadding) / silhouette->width());
    silhouette->set_scale(scale);
    row.add_picture(path, {.at = centre, .scale = scale});
}

}  // namespace

// Sorts pointers only; the catalogue keeps its order. Items with the same name stay in the order
// they came in.
ItemList by_display_name(const Kit& kit, ItemList items) {
    std::ranges::stable_sort(items, {}, [&](const ItemDefinition* item) { return kit.strings.getString(item->name); });
    return items;
}

Ref<Container> createTwoAndHalfDPage(Group& parent, const DisplayObject& page) {
    return parent.add_container({page.width(), page.height()});
}

void PageWriter::buildMeatPage(Group& page) const {
    add_title(page, "#recipebook-meats", 340);
    const auto revealed = kit_.core.inv.getItem<RevealedMeats>();
    ItemList meats = all_of(ItemType::ingredients);
    // Without a RevealedMeats item nothing counts as revealed, and the page has its title only.
    std::erase_if(meats, [&](const auto* meat) { return !revealed || !revealed->ingredients.contains(meat->id); });
    const double row_height = kPantryHeight / kPantryRows;
    add_rows(page, meats, {kPantryTop, {kColumnWidth, row_height}, kPantryRows, row_height});
}

void PageWriter::buildCondimentPage(Group& page) const {
    kit_.core.log.info("BUILDING THE CONDIMENT PAGE");
    add_title(page, "#recipebook-condiments", 340);
    // Nine rows of about 47.6 on the left and four of 107 on the right both fill the 428
    // available, so up to 13 toppings fit.
    add_rows(page, all_of(ItemType::toppings),
             {kPantryTop, {kColumnWidth, kPantryHeight / kPantryRows}, kPantryRows, kPantryHeight / 4});
}

void PageWriter::buildRecipePage(Group& page, const ItemDefinition& recipe, bool is_new) const {
    add_title(page, recipe.name, 350);
    add_picture(page, recipe, is_new);
    ItemList items;
    for (const auto& [id, portions] : recipe.ingredients) items.push_back(&catalogue().at(id));
    const bool one_column = items.size() <= kRecipeRows;
    // Up to six ingredients share the height, but two get no more than three would: 287 / 3, about
    // 95.7 each. With eight, the rows are 287 / 6, about 47.8, and the last two go in the right
    // column.
    const double row_height =
        kRecipeHeight / static_cast<double>(std::clamp<std::size_t>(items.size(), 3, kRecipeRows));
    add_rows(page, items,
             {.top = kRecipeTop,
              .cell = {one_column ? 2 * kColumnWidth : kColumnWidth, row_height},
              .left_rows = kRecipeRows,
              .right_row_height = row_height,
              .centred = one_column,
              .amounts = false});
}

void PageWriter::add_title(Group& page, const std::string& string_id, double max_width) const {
    const TextOptions title{.text = kit_.strings.getString(string_id), .font = game_font, .fontSize = 35};
    shrink_to(*page.add_text(title, {.fill = colors::black}), max_width, 2);
}

void PageWriter::add_picture(Group& page, const ItemDefinition& recipe, bool is_new) const {
    // Only shrinks: a picture 300 high gets scale 0.5, one 100 high keeps 1.
    const Place place{.y = kPictureY, .scale = std::min(1.0, kTallestPicture / recipe.imgSize.height)};
    if (!is_new) return page.add_picture(recipe.img, place)->set_size(recipe.imgSize);

    const auto picture = create_outlined_object(page, recipe.img, kNewRecipeBlue, place);
    picture->name = "new_recipe";
    picture->set_size(recipe.imgSize);
    picture->pulse_outlined_object({.target = 3, .alpha = 0.5, .time = 1500ms});
    dance(*picture, *picture, kit_.core.rnd(2) == 1 ? -5 : 5, kPictureY);
}

void PageWriter::add_rows(Group& page, const ItemList& items, const Columns& columns) const {
    std::size_t place = 0;
    for (const ItemDefinition* item : by_display_name(kit_, items)) {
        const bool left = place < columns.left_rows;
        const Size cell{columns.cell.width, left ? columns.cell.height : columns.right_row_height};
        // Rows count from 0 again in the right column: with nine rows on the left, the tenth item
        // has place 9 and row 0.
        const double row = static_cast<double>(left ? place : place - columns.left_rows);
        // Columns meet at x = 0, below the middle of the title. A centred one straddles it
        // instead.
        const double x = columns.centred ? -cell.width / 2 : left ? -cell.width : 0;
        addIngredientRow(*page.add_group({.x = x, .y = columns.top + row * cell.height}), *item, cell, columns.amounts);
        ++place;
    }
}

void PageWriter::addIngredientRow(Group& row, const ItemDefinition& item, Size cell, bool with_amount) const {
    // Asked even when the number is not shown, because the ink depends on it: a recipe page also
    // has the name of an ingredient that has run out in red. The callback must not be empty.
    const int amount = amount_of_(item.id);
    const Color ink = amount == 0 ? kRunOutRed : colors::black;
    const auto label = row.add_text({.text = kit_.strings.getString(item.name), .font = number_font, .fontSize = 25},
                                    {.x = cell.width / 2, .y = cell.height / 2, .anchorX = 0, .fill = ink});
    shrink_to(*label, cell.width / 2, 1);
    if (with_amount) {
        add_amount(row, {.text = std::to_string(amount), .font = kit_.core.env.order_font, .fontSize = 40}, ink, cell);
    }
    add_icon(row, item.img, cell);
}

}  // namespace pellvane::kitchen
