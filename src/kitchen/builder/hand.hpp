#pragma once

#include "kitchen/builder/work_area.hpp"

namespace pellvane {
class Sounds;
}

namespace pellvane::kitchen {

/// What the player is dragging, an ingredient or a folded taco, and what becomes of it when it is let go anywhere but
/// at the window.
class Hand {
public:
    Hand(Sounds& sound, WorkArea& area, Shelves& shelves) : sound_(sound), area_(area), shelves_(shelves) {}

    /// Null while it is empty.
    Ref<BoardItem> item() const { return taco_ ? Ref<BoardItem>(taco_) : ingredient_; }
    /// Null unless that is what it holds.
    const Ref<FoldedTaco>& taco() const { return taco_; }

    /// Picks up whatever lies at that point of the work top; false if nothing does.
    bool lift_from_board(Point point);
    void take_from(const Tray& tray);
    /// An ingredient stays on the work top if there is room, goes into its own tray from over any tray, and otherwise
    /// returns to where it came from. So does a taco, always.
    void putIngredientDown();
    Ref<FoldedTaco> hand_over_taco();

    /// Sends every ingredient back to its tray, the one in hand too.
    void tidy_up();
    /// The same, and unfolds the tacos first.
    void clearTaco();

private:
    void grab(BoardItem& item, std::optional<Point> from);
    void handleBadIngredientPlacement();
    void let_go();

    Sounds& sound_;
    WorkArea& area_;
    Shelves& shelves_;
    Ref<Ingredient> ingredient_;
    Ref<FoldedTaco> taco_;
    std::optional<Point> lifted_from_;  ///< Absent for a portion fresh out of its tray.
};

}  // namespace pellvane::kitchen
