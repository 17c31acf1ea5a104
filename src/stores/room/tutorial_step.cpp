#include "stores/room/tutorial_step.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/clear_place.hpp"

namespace pellvane::store {
namespace {

constexpr Size kBubble{300, 150};
/// Where the screen leaves no room for a bubble of the full width, it tries narrower ones, by this much and down to the
/// narrowest, which still holds the longest word of a step at its size.
constexpr double kNarrowing = 10;
constexpr double kNarrowest = 125;
constexpr Point kArrowOffset{0, -40};
/// Kept clear round the point that the arrow shows, for what lies there.
constexpr Size kTargetRoom{100, 100};

bool whole_on(const Bounds& box, const Bounds& canvas) {
    return box.xMin >= canvas.xMin && box.yMin >= canvas.yMin && box.xMax <= canvas.xMax && box.yMax <= canvas.yMax;
}

/// Whether the arrow covers none of the texts and controls of the screen but what it points at.
bool clear_of(const Bounds& reach, Point target, const Sights& sights) {
    for (const auto* boxes : {&sights.texts, &sights.controls}) {
        for (const Bounds& other : *boxes) {
            if (!other.covers(target) && reach.meets(other)) return false;
        }
    }
    return true;
}

/// An arrow that would run off the canvas, as one that shows the last good on a shelf at the screen's edge from beyond
/// it, comes from the other side, or from below, instead: from where it shows whole and, if it can, covers nothing
/// else of the screen.
Ref<TutorialArrow> point_arrow(Group& step, Point at, double rotation, const Bounds& canvas, const Sights& sights) {
    // The tip is raised to stand on what it shows from above; from below, it stands on the point itself.
    const auto aim = [&](double turn) {
        const bool from_below = std::abs(turn) > 90;
        return create_tutorial_arrow(step, at, {.rotation = turn, .offset = from_below ? Point{} : kArrowOffset});
    };
    auto arrow = aim(rotation);
    if (whole_on(arrow->reach(), canvas)) return arrow;
    const Point target = step.local_to_content(at);
    Ref<TutorialArrow> whole;
    for (const double turn : {-rotation, 180 - rotation, rotation - 180}) {
        if (turn == rotation) continue;
        auto tried = aim(turn);
        const bool shows = whole_on(tried->reach(), canvas);
        if (shows && clear_of(tried->reach(), target, sights)) {
            arrow->remove();
            if (whole) whole->remove();
            return tried;
        }
        if (shows && !whole) {
            whole = tried;
        } else {
            tried->remove();
        }
    }
    if (!whole) return arrow;
    arrow->remove();
    return whole;
}

/// Wraps the bubble's text at the widest width at which it keeps clear of the screen or, where none does, at the one
/// that keeps it clearest, and moves it there.
void fit_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must, const Sights& sights) {
    double best_width = kBubble.width;
    ClearPlace best = find_clear_place(bubble, canvas, must, sights);
    for (double width = kBubble.width - kNarrowing; width >= kNarrowest && best.clearance != Clearance::clear;
         width -= kNarrowing) {
        bubble.set_text_width(width);
        const ClearPlace place = find_clear_place(bubble, canvas, must, sights);
        if (!place.better_than(best)) continue;
        best = place;
        best_width = width;
    }
    bubble.set_text_width(best_width);
    keep_clear(bubble, canvas, must, sights);
}

}  // namespace

Ref<Group> show_tutorial_step(Group& parent, Kit& kit, const StepOptions& options, const DisplayObject& screen) {
    auto step = parent.add_group({.name = "tutorial-step"});
    // The bubble hears taps in a group of its own, so that they pass by it to what lies between it and its arrow.
    const auto bubble =
        kit.ui.dialog(*step->add_group(), {.speechText = options.text,
                                           .position = options.position,
                                           .width = kBubble.width,
                                           .height = kBubble.height,
                                           .fontSize = 30,
                                           .notail = true,
                                           .persistent = options.persistent,
                                           .onDone =
                                               [shown = step.get(), done = options.done] {
                                                   if (done) done();
                                                   shown->remove();
                                               },
                                           .check_before_killing = [stays = options.persistent] { return !stays; }});
    bubble->name = "tutorial-bubble";
    const Bounds canvas{0, 0, kit.core.env.W, kit.core.env.H};
    // What the step is about, its arrow and what that points at, and what it spares.
    std::vector<Bounds> must = options.spared;
    Sights sights = texts_and_controls(screen, canvas, step.get());
    if (options.point_at) {
        const auto arrow = point_arrow(*step, *options.point_at, options.rotation, canvas, sights);
        must.push_back(arrow->reach());
        must.push_back(Bounds::around(parent.local_to_content(*options.point_at), kTargetRoom));
    }
    if (options.about) must.push_back(*options.about);
    if (options.locks_the_rest) sights.controls.clear();
    fit_clear(*bubble, canvas, must, sights);
    return step;
}

}  // namespace pellvane::store
