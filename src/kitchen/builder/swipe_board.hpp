#pragma once

#include <array>
#include <list>

#include "engine/display/group.hpp"

namespace pellvane::kitchen {

/// Whether a stroke is long and straight enough to fold a tortilla; a diagonal one is not.
bool is_folding_swipe(Point from, Point to);

/// Another way of folding, which no screen uses yet: a straight swipe from a filled tortilla turns it into a taco that
/// can be picked up.
class SwipeBoard : public Group {
public:
    /// A tortilla on the board.
    struct Spot {
        Ref<Group> node;
        std::vector<Ref<DisplayObject>> fillings;  ///< They are removed when it is folded.
    };

    explicit SwipeBoard(Group& parent);

    /// The result is good until that tortilla is folded.
    Spot& createTortillaGroup(Point at);
    bool hasTortilla() const { return !tortillas_.empty(); }
    bool swiping() const { return swipe_.has_value(); }
    const std::vector<Ref<DisplayObject>>& preparedTacos() const { return tacos_; }
    /// The taco under a touch that is still down, or null.
    const Ref<DisplayObject>& draggedPreparedTaco() const { return dragged_; }

    /// For a screen to note that a tortilla, or an ingredient, is being put on the board.
    void startTortillaSession() { inTortillaSession = true; }
    void endTortillaSession() { inTortillaSession = false; }
    void startIngredientSession() { inIngredientSession = true; }
    void endIngredientSession() { inIngredientSession = false; }
    bool inTortillaSession = false;
    bool inIngredientSession = false;

    /// A box given from a tortilla's centre, in the board's coordinates.
    static Bounds getTortillaAABB(const Spot& tortilla, const Bounds& box) {
        return box.moved(tortilla.node->position());
    }
    /// Its corners: bottom left, bottom right, top left, top right.
    static std::array<Point, 4> getTortillaPoints(const Spot& tortilla, const Bounds& box);

private:
    struct Swipe {
        Point start;
        const Spot* tortilla;
    };

    bool onTacoSwipe(const Spot& tortilla, const TouchEvent& event);
    void onTacoSwipeDone(const TouchEvent& event);
    void fold(const Spot& tortilla);
    bool onPreparedTacoTouch(DisplayObject& taco, const TouchEvent& event);

    std::list<Spot> tortillas_;
    std::optional<Swipe> swipe_;
    std::vector<Ref<DisplayObject>> tacos_;
    Ref<DisplayObject> dragged_;
};

}  // namespace pellvane::kitchen
