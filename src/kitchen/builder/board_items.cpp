/*
 * Builds the things that lie on the work area, and the outline that tells right from wrong. Each
 * kind of item hands its picture to set_picture, on which box() and the place of the fold button
 * depend, so the picture has to come before add_button. A tortilla only refers to its fillings: it
 * places them at points worked out from its own position, and they move as objects of their own.
 */
#include "kitchen/builder/board_items.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "core/constants.hpp"

namespace pellvane::kitchen {
namespace {

constexpr Color kRightGreen = Color::bytes(46, 240, 1);
constexpr Color kWrongRed = Color::bytes(240, 0, 0);
/// Of the tortilla's width: the most that the fillings' widths are taken to add up to.
constexpr double kFillingShare = 0.85;

}  // namespace

void show_clue(OutlinedObject& object, bool right, double swell) {
    object.effect->isVisible = true;
    object.setColor(right ? kRightGreen : kWrongRed);
    // A repeated call may change the colour but leaves a running pulse alone.
    if (!object.pulsing()) object.pulse_outlined_object({.target = swell});
}

void hide_clue(OutlinedObject& object) {
    object.effect->isVisible = false;
    object.remove_outlined_pulse(true);
}

BoardItem::BoardItem(Group& parent, const ItemDefinition& of, Point at) : Group(parent), data(of) {
    set_position(at);
}

void BoardItem::add_button(const std::string& file, const Place& place) {
    foldButton = add_picture(taco_building_gfx + file, place);
    // Half the width to the right and half the height up: the top right corner of the picture.
    foldButton->set_position({baseGfx_->width() / 2, -baseGfx_->height() / 2});
}

void BoardItem::fly_back_to(Point landing, Callback on_landed, Ms time) {
    landing_ = landing;
    flight_ = tween({.x = landing.x,
                     .y = landing.y,
                     .alpha = 1,
                     .time = time,
                     .easing = ease::out_circ,
                     .on_complete = std::move(on_landed)});
}

void BoardItem::land_now() {
    // Without this check, an item at rest would jump to the landing point of an earlier flight.
    if (!flying()) return;
    flight_.cancel();
    // A cancelled tween stops midway, so its end values are set by hand, alpha included.
    place({.at = landing_, .alpha = 1});
}

Ingredient::Ingredient(Group& parent, const ItemDefinition& of, Point at) : BoardItem(parent, of, at) {
    name = "ingredient_" + of.id;
    set_picture(*add_picture(of.img));
}

Tortilla::Tortilla(Group& parent, Point at) : BoardItem(parent, catalogue().at("tortilla"), at) {
    set_picture(*add_picture(data.img, {.name = "tortilla"}));
    add_button("tacobutton_close.png", {.xScale = -1, .name = "fold_button"});
}

IngredientCounts Tortilla::ingredients() const {
    IngredientCounts counts;
    for (const auto& filling : fillings_) ++counts[filling->data.id];
    return counts;
}

void Tortilla::take_off(const Ingredient& filling) {
    // Compares addresses, not ids, so one of two equal portions goes and the other stays.
    std::erase(fillings_, &filling);
}

// With a tortilla 200 wide, two fillings of 60 span 120, which gives a pitch of 30 and slots at x
// - 15 and x + 15. Four of them would span 240, are held to 170 and stand 21.25 apart.
void Tortilla::lay_out(Ms time) {
    // front() and the division by the number of fillings need at least one.
    if (fillings_.empty()) return;
    double span = 0;
    for (const auto& filling : fillings_) span += filling->width();
    span = std::min(span, kFillingShare * width());
    const double pitch = span / static_cast<double>(fillings_.size()) / 2;
    Point slot{x - (span - fillings_.front()->width()) / 4, y};
    for (const auto& filling : fillings_) {
        if (time > 0ms) {
            filling->tween({.x = slot.x, .y = slot.y, .time = time});
        } else {
            filling->set_position(slot);
        }
        slot.x += pitch;
    }
}

// The base class reads the fillings before they are moved into ingredients, and correct is then
// judged from ingredients, so the order of these initialisers matters.
FoldedTaco::FoldedTaco(Group& parent, Point at, IngredientCounts fillings, const OrderedTaco& order)
    : BoardItem(parent, recognise_taco(fillings, order), at),
      ingredients(std::move(fillings)),
      correct(fills_order(ingredients, order)),
      picture_(create_outlined_object(*this, data.img, colors::white, {.name = "folded_taco"})) {
    picture_->set_size(data.imgSize);
    picture_->setOutlineWidth(4);
    show_clue(*picture_, correct, 8);
    set_picture(*picture_);
    add_button("tacobutton_open.png", {.name = "unfold_button"});
}

}  // namespace pellvane::kitchen
