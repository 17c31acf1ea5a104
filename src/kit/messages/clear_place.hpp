#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.hpp"

namespace pellvane {

class BubbleBody;
class DisplayObject;

/// Room kept between a bubble and what it must not cover.
inline constexpr double bubble_clearance = 6;

/// The least move that brings a box wholly onto the canvas and clear, by `gap`, of every box that it must not cover
/// (`must`) and of every box that it had rather not cover; where none clears them all, the move that covers the least
/// of `rather`. None where no move clears `must`.
std::optional<Point> least_clearing_move(const Bounds& box, const Bounds& canvas, std::span<const Bounds> must,
                                         std::span<const Bounds> rather = {}, double gap = bubble_clearance);

/// The boxes on the canvas of the texts and the controls (what hears touches or taps) that show in `root`, but for
/// what lies in `except` and for surfaces that span half the canvas each way: what a bubble over that screen must
/// leave readable. Another bubble counts as all that it will cover once it has popped in.
std::vector<Bounds> texts_and_controls(const DisplayObject& root, const Bounds& canvas,
                                       const DisplayObject* except = nullptr);

/// Moves a bubble the least that keeps it on the canvas and off what it is about (`must`) and everything else that
/// shows (`rather`), all boxes on the canvas. Where the screen leaves no such room, it covers as little of `rather` as
/// it can, and where even `must` cannot be cleared it only comes onto the canvas. It is measured at its full size, which it may still be
/// popping in to, and moves within its parent, however that stands.
void keep_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must,
                std::span<const Bounds> rather = {});

}  // namespace pellvane
