#pragma once

#include "core/display/outlined_object.hpp"
#include "kitchen/customers/judging.hpp"

namespace pellvane::kitchen {

/// Shows whether something is as it was ordered, by a green or red outline that swells to `swell` units and back.
void show_clue(OutlinedObject& object, bool right, double swell);
void hide_clue(OutlinedObject& object);

/// Something on the work area or in the player's hand. Its position is a point of the canvas.
class BoardItem : public Group {
public:
    const ItemDefinition& data;

    /// The box of its picture, without any button.
    Bounds box() const { return baseGfx_->content_bounds(); }
    /// While it flies back from a bad drop it can be neither picked up nor pressed.
    bool flying() const { return flight_.active(); }
    void fly_back_to(Point landing, Callback on_landed = {}, Ms time = 250ms);
    /// Ends a flight at its landing point, without its callback.
    void land_now();

    /// Folds a tortilla and unfolds a taco. An ingredient has none.
    Ref<Picture> foldButton;

protected:
    BoardItem(Group& parent, const ItemDefinition& of, Point at);
    void set_picture(DisplayObject& picture) { baseGfx_ = &picture; }
    void add_button(const std::string& file, const Place& place);

private:
    Ref<DisplayObject> baseGfx_;
    Handle flight_;
    Point landing_;
};

/// One portion of a meat or a topping.
class Ingredient : public BoardItem {
public:
    Ingredient(Group& parent, const ItemDefinition& of, Point at);
};

/// An open tortilla, and the row of ingredients on it.
class Tortilla : public BoardItem {
public:
    Tortilla(Group& parent, Point at);

    const std::vector<Ref<Ingredient>>& fillings() const { return fillings_; }
    IngredientCounts ingredients() const;
    void put_on(Ingredient& filling) { fillings_.emplace_back(&filling); }
    /// The others stay where they are.
    void take_off(const Ingredient& filling);
    /// Moves the fillings into a row, which packs closer as it fills up.
    void lay_out(Ms time);

private:
    std::vector<Ref<Ingredient>> fillings_;
};

/// A tortilla folded over its fillings. It wears the picture of the recipe that it resembles, and glows green or red.
class FoldedTaco : public BoardItem {
public:
    FoldedTaco(Group& parent, Point at, IngredientCounts fillings, const OrderedTaco& order);

    const IngredientCounts ingredients;
    const bool correct;

    bool glowing() const { return picture_->pulsing(); }
    void stop_glowing() { hide_clue(*picture_); }

private:
    Ref<OutlinedObject> picture_;
};

}  // namespace pellvane::kitchen
