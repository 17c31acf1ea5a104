#include "stores/room/tutorial_step.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/display/tutorial_arrow.hpp"
#include "kit/messages/clear_place.hpp"

namespace pellvane::store {
namespace {

constexpr Size kBubble{300, 150};
/// Where the screen leaves no room for a bubble of the full width, it tries other widths, by this much either way and
/// nearest first: wider ones up to the widest, and narrower ones down to the narrowest, which still holds the longest
/// word of a step at its size, while the bubble stands no taller than it is wide. Each fits its box to its text.
constexpr double kWidthStep = 10;
constexpr double kNarrowest = 125;
constexpr double kWidest = 600;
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

std::vector<double> other_rotations(const StepOptions& options) {
    if (!options.other_rotations.empty()) return options.other_rotations;
    const double rotation = options.rotation;
    return {-rotation, 180 - rotation, rotation - 180};
}

/// An arrow that would run off the canvas, as one that shows the last good on a shelf at the screen's edge from beyond
/// it, comes from the other side, or from below, instead: from where it shows whole and, if it can, covers nothing
/// else of the screen.
Ref<TutorialArrow> point_arrow(Group& step, const StepOptions& options, const Bounds& canvas, const Sights& sights) {
    // The tip is raised to stand on what it shows from above; from below, it stands on the point itself.
    const Point at = *options.point_at;
    const auto aim = [&](double turn, bool on_point = false) {
        const bool raised = !on_point && std::abs(turn) <= 90;
        return create_tutorial_arrow(step, at, {.rotation = turn, .offset = raised ? kArrowOffset : Point{}});
    };
    const double rotation = options.rotation;
    auto arrow = aim(rotation, options.tip_on_point);
    if (whole_on(arrow->reach(), canvas)) return arrow;
    const Point target = step.local_to_content(at);
    Ref<TutorialArrow> whole;
    for (const double turn : other_rotations(options)) {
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

/// The widths to try after the full one, nearest first: one wider, one narrower, two wider and so on.
std::vector<double> other_widths() {
    std::vector<double> widths;
    for (double by = kWidthStep; kBubble.width + by <= kWidest || kBubble.width - by >= kNarrowest; by += kWidthStep) {
        if (kBubble.width + by <= kWidest) widths.push_back(kBubble.width + by);
        if (kBubble.width - by >= kNarrowest) widths.push_back(kBubble.width - by);
    }
    return widths;
}

bool stands_tall(const BubbleBody& bubble) {
    return bubble.bubble->height() > bubble.bubble->width();
}

struct Wrap {
    double width = kBubble.width;
    double least_height = kBubble.height;
};

void wrap(BubbleBody& bubble, Wrap at) {
    bubble.set_least_height(at.least_height);
    bubble.set_text_width(at.width);
}

/// Wraps the bubble's text at the full width if it keeps clear of the screen there, or else at the nearest width at
/// which it does or, where none does, at the one that keeps it clearest, and moves it there.
void fit_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must, const Sights& sights) {
    Wrap best_wrap;
    ClearPlace best = find_clear_place(bubble, canvas, must, sights);
    for (const double width : other_widths()) {
        if (best.clearance == Clearance::clear) break;
        const Wrap tried{.width = width, .least_height = 0};
        wrap(bubble, tried);
        if (stands_tall(bubble)) continue;
        const ClearPlace place = find_clear_place(bubble, canvas, must, sights);
        if (!place.better_than(best)) continue;
        best = place;
        best_wrap = tried;
    }
    wrap(bubble, best_wrap);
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
        const auto arrow = point_arrow(*step, options, canvas, sights);
        must.push_back(arrow->reach());
        must.push_back(Bounds::around(parent.local_to_content(*options.point_at), kTargetRoom));
    }
    if (options.about) must.push_back(*options.about);
    if (options.locks_the_rest) sights.controls.clear();
    fit_clear(*bubble, canvas, must, sights);
    return step;
}

}  // namespace pellvane::store
