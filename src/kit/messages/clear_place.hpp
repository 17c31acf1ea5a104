#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/base/time.hpp"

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

/// All the boxes of those lists, in order.
std::vector<Bounds> joined(std::initializer_list<std::span<const Bounds>> lists);

/// What shows of a screen, as boxes on the canvas.
struct Sights {
    std::vector<Bounds> texts;     ///< Other bubbles among them, as all that they will cover once they have popped in.
    std::vector<Bounds> controls;  ///< What hears touches or taps.
};

/// The texts and the controls that show in `root`, but for what lies in `except` and for surfaces that span half the
/// canvas each way: what a bubble over that screen should leave readable and in reach. Each is taken where it comes to
/// rest, so that what is still sliding or fading in counts as it will stand.
Sights texts_and_controls(const DisplayObject& root, const Bounds& canvas, const DisplayObject* except = nullptr);
/// The same, but for what lies in any of `except`.
Sights texts_and_controls(const DisplayObject& root, const Bounds& canvas,
                          std::initializer_list<const DisplayObject*> except);

/// The box and its shadow of a bubble at its full size, which it may still be popping in to, on the canvas.
Bounds full_size_box(const BubbleBody& bubble);

/// How well a bubble keeps clear of a screen, from best to worst.
enum class Clearance {
    clear,          ///< Of all that it must and had rather not cover.
    over_controls,  ///< It covers some of the controls.
    over_texts,     ///< And some of the texts.
    over_must,      ///< It only comes onto the canvas.
};

/// Where `keep_clear` would move a bubble, and how well it keeps clear there.
struct ClearPlace {
    Point move;  ///< On the canvas.
    Clearance clearance = Clearance::clear;
    /// How much it still covers there of the controls, or of the texts and the controls, as its clearance says.
    double covered = 0;

    /// It keeps clearer than the other: its clearance is better, or as good and it covers less.
    bool better_than(const ClearPlace& other) const;
};

/// Where the bubble would keep clear, as `keep_clear` below moves it, without moving it.
ClearPlace find_clear_place(const BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must,
                            const Sights& rather = {}, std::optional<double> reach = std::nullopt);

/// Moves a bubble the least that keeps it on the canvas and off what it is about (`must`), and off the texts and the
/// controls of the screen that shows; all are boxes on the canvas. Where the screen leaves no such room, it keeps off
/// the texts and covers as little of the controls as it can, or else covers as little of both as it can. Where even
/// `must` cannot be cleared, it only comes onto the canvas. It is measured at its full size, which it may still be
/// popping in to, and moves within its parent, however that stands: at once, or sliding there for `slide`. With a
/// `reach`, it moves no further than that either way, so that it stays by whoever speaks it.
void keep_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must, const Sights& rather = {},
                Ms slide = 0ms, std::optional<double> reach = std::nullopt);

}  // namespace pellvane
