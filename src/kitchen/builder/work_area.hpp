#pragma once

#include "kitchen/builder/shelves.hpp"
#include "kitchen/builder/tortilla_plate.hpp"

namespace pellvane::kitchen {

/// The work top and what lies on it: loose ingredients, and one tortilla, which is either open or folded into a taco.
class WorkArea : public Group {
public:
    WorkArea(Group& parent, StageServices& services, Pantry& pantry, Shelves& shelves, double left_edge);

    /// Null while it is folded, and between a sale and the next customer.
    const Ref<Tortilla>& tortilla() const { return tortilla_; }
    /// Null unless the tortilla is folded. It stays the work area's while it is in hand.
    const Ref<FoldedTaco>& taco() const { return taco_; }
    bool serving() const { return plate_->serving(); }

    /// The tortilla or the taco, if its button is at that point and can be pressed.
    Ref<BoardItem> button_at(Point point) const;
    /// The topmost one there that can be picked up.
    Ref<Ingredient> ingredient_at(Point point) const;
    /// Whether an ingredient may be dropped where it is now.
    bool has_room_for(const Ingredient& ingredient) const;

    /// Does nothing while the last one is still there.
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

    /// Loose ingredients go back to their trays.
    void foldTaco(const CustomerOrder& order);
    /// Does nothing without a taco.
    void unfoldTaco();
    /// The taco is no longer the work area's.
    Ref<FoldedTaco> give_up_taco() { return std::exchange(taco_, nullptr); }

    Signal<const Ingredient&> filled;
    Signal<const FoldedTaco&> folded;
    Signal<> unfolded;

private:
    void handleAddToTortillaMap(Ingredient& ingredient);

    StageServices& services_;
    Pantry& pantry_;
    Ref<Shelves> shelves_;
    Bounds drop_zone_;
    Ref<TortillaPlate> plate_;
    Ref<Group> board_;
    Ref<Tortilla> tortilla_;
    Ref<FoldedTaco> taco_;
    std::vector<Ref<Ingredient>> placed_;  ///< On the tortilla or beside it, oldest first.
};

}  // namespace pellvane::kitchen
