/*
 * Turns a straight swipe that starts on a filled tortilla into a taco, and tracks which finished
 * taco is being held. A press on a tortilla only records the start; the board's own listener
 * judges the stroke when the touch is over. Folding then replaces the tortilla and its fillings
 * with one taco picture.
 */
#include "kitchen/builder/swipe_board.hpp"

#include <algorithm>

#include "core/catalogue.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "engine/engine.hpp"

namespace pellvane::kitchen {
namespace {

constexpr double kShortestSwipe = 110;
constexpr double kMostDrift = 15;
/// Together they roughly cover the oval of a tortilla.
constexpr Size kHitBoxes[] = {{100, 80}, {160, 40}};

}  // namespace

bool is_folding_swipe(Point from, Point to) {
    // The smaller movement is taken as drift and the larger as length, so all four directions
    // work: (12, -130) folds, while (80, 120) drifts too far.
    const auto [drift, length] = std::minmax({std::abs(to.x - from.x), std::abs(to.y - from.y)});
    return drift <= kMostDrift && length >= kShortestSwipe;
}

SwipeBoard::SwipeBoard(Group& parent) : Group(parent) {
    listen(engine().input.touch_seen, [this](const TouchEvent& event) {
        if (!event.over()) return;
        dragged_ = nullptr;
        onTacoSwipeDone(event);
    });
}

SwipeBoard::Spot& SwipeBoard::createTortillaGroup(Point at) {
    // The touch handler below and a running swipe keep the address of this element. A std::list
    // leaves it in place as others come and go; a vector could move it.
    Spot& spot = tortillas_.emplace_back(Spot{.node = add_group({.at = at})});
    for (const Size box : kHitBoxes) spot.node->add_rect(box, {.visible = false});
    spot.node->add_picture(catalogue().at("tortilla").img)->on_touch([this, &spot](const TouchEvent& event) {
        return onTacoSwipe(spot, event);
    });
    return spot;
}

std::array<Point, 4> SwipeBoard::getTortillaPoints(const Spot& tortilla, const Bounds& box) {
    const auto [left, top, right, bottom] = getTortillaAABB(tortilla, box);
    return {Point{left, bottom}, {right, bottom}, {left, top}, {right, top}};
}

bool SwipeBoard::onTacoSwipe(const Spot& tortilla, const TouchEvent& event) {
    // One swipe at a time: a second press cannot replace the start point of the first.
    if (!event.began() || swipe_ || tortilla.fillings.empty()) return false;
    swipe_ = {event.position, &tortilla};
    return true;
}

void SwipeBoard::onTacoSwipeDone(const TouchEvent& event) {
    // The swipe is cleared whatever the outcome, so a cancelled touch does not block the next one,
    // and no pointer to the tortilla is left in swipe_ when fold destroys it.
    const auto swipe = std::exchange(swipe_, std::nullopt);
    if (swipe && event.ended() && is_folding_swipe(swipe->start, event.position)) fold(*swipe->tortilla);
}

void SwipeBoard::fold(const Spot& tortilla) {
    DisplayObject& taco = *tacos_.emplace_back(add_picture(catalogue().at("prepared_taco").img));
    taco.set_position(tortilla.node->position());
    // The handler refers to the picture, not to its entry in tacos_, so growth of that vector does
    // not disturb it.
    taco.on_touch([this, &taco](const TouchEvent& event) { return onPreparedTacoTouch(taco, event); });
    for (const auto& filling : tortilla.fillings) filling->remove();
    tortilla.node->remove();
    // This comes last because it destroys the spot that the parameter refers to. Spots are matched
    // by address.
    tortillas_.remove_if([&tortilla](const Spot& spot) { return &spot == &tortilla; });
}

bool SwipeBoard::onPreparedTacoTouch(DisplayObject& taco, const TouchEvent& event) {
    if (!event.began() || dragged_) return false;
    dragged_ = &taco;
    return true;
}

}  // namespace pellvane::kitchen
