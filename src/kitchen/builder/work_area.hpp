#pragma once

#include "kitchen/builder/shelves.hpp"
#include "kitchen/builder/tortilla_plate.hpp"

namespace pellvane::kitchen {

/// The work top and what lies on it: open tortillas, folded tacos and ingredients. Lists have the newest last.
class WorkArea : public Group {
public:
    WorkArea(Group& parent, StageServices& services, Pantry& pantry, Shelves& shelves, double left_edge);

    const std::vector<Ref<Tortilla>>& tortillas() const { return tortillas_; }
    /// One that is in hand is still among them.
    const std::vector<Ref<FoldedTaco>>& tacos() const { return tacos_; }
    bool serving() const { return plate_->serving(); }

    /// The tortilla or taco whose button is at that point and can be pressed; null if there is none.
    Ref<BoardItem> button_at(Point point) const;
    /// The topmost one there that can be picked up.
    Ref<Ingredient> ingredient_at(Point point) const;
    Ref<FoldedTaco> taco_at(Point point) const;
    /// Whether an ingredient may be dropped where it is now.
    bool has_room_for(const Ingredient& ingredient) const;

    /// Does nothing while one is still there, open or folded.
    void bringOutFreshTortillas();
    /// A new portion out of a tray; it is not on the work top until it is put down.
    Ref<Ingredient> take_from(const Tray& tray);
    void lift(Ingredient& ingredient);
    /// Leaves it where it is, on the tortilla if it is over that.
    void handleAddIngredient(Ingredient& ingredient);
    /// The same once it has flown to `landing`.
    void flingIngredientBackToCounter(Ingredient& ingredient, Point landing);
    void fling_into_tray(Ingredient& ingredient);
    void put_straight_back(Ingredient& ingredient);
    void fling_all_ingredients();

    /// Ingredients that lie elsewhere go back to their trays.
    void foldTaco(Tortilla& tortilla, const OrderedTaco& order);
    void unfoldTaco(FoldedTaco& taco);
    /// The taco is no longer the work area's.
    void give_up(const FoldedTaco& taco) { std::erase(tacos_, &taco); }
    /// Takes in a taco that has been knocked off the counter; it comes open as it lands.
    void catch_taco(FoldedTaco& taco);

    Signal<const Ingredient&> filled;
    Signal<FoldedTaco&> folded;
    /// The taco that was folded last, which the clues are about, is open again.
    Signal<> unfolded;

private:
    void handleAddToTortillaMap(Ingredient& ingredient);

    StageServices& services_;
    Pantry& pantry_;
    Ref<Shelves> shelves_;
    Bounds drop_zone_;
    Ref<TortillaPlate> plate_;
    Ref<Group> board_;
    std::vector<Ref<Tortilla>> tortillas_;
    std::vector<Ref<FoldedTaco>> tacos_;
    std::vector<Ref<Ingredient>> placed_;  ///< On a tortilla or beside one.
};

}  // namespace pellvane::kitchen
