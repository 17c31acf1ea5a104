#include "kit/messages/clear_place.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/text/text.hpp"
#include "kit/messages/bubble_body.hpp"

namespace pellvane {
namespace {

struct Axis {
    double min = 0, max = 0;
};

/// The moves along one axis after which the box could be clear: none, onto the canvas's edges, or just past either
/// side of something in the way. The least move that clears everything is among their pairings.
std::vector<double> stops(Axis box, Axis canvas, const std::vector<Axis>& avoid, double gap) {
    std::vector<double> moves{0, canvas.min - box.min, canvas.max - box.max};
    for (const Axis& other : avoid) {
        moves.push_back(other.min - gap - box.max);
        moves.push_back(other.max + gap - box.min);
    }
    return moves;
}

bool fits(const Bounds& box, const Bounds& canvas, std::span<const Bounds> avoid, double gap) {
    constexpr double kSlack = 0.01;
    if (box.xMin < canvas.xMin - kSlack || box.yMin < canvas.yMin - kSlack || box.xMax > canvas.xMax + kSlack ||
        box.yMax > canvas.yMax + kSlack) {
        return false;
    }
    const Bounds room{box.xMin - gap + kSlack, box.yMin - gap + kSlack, box.xMax + gap - kSlack,
                      box.yMax + gap - kSlack};
    return std::ranges::none_of(avoid, [&room](const Bounds& other) { return room.meets(other); });
}

/// The move that only brings the box onto the canvas, or centres it where it is the larger.
double onto(Axis box, Axis canvas) {
    if (box.max - box.min > canvas.max - canvas.min) return (canvas.min + canvas.max - box.min - box.max) / 2;
    return std::max(canvas.min - box.min, 0.0) + std::min(canvas.max - box.max, 0.0);
}

/// Spanning this share of the canvas each way, a control is a surface, such as a panel that swallows taps.
constexpr double kSurfaceShare = 0.5;

bool is_surface(const Bounds& box, const Bounds& canvas) {
    return box.width() >= kSurfaceShare * canvas.width() && box.height() >= kSurfaceShare * canvas.height();
}

double area_of(const Bounds& box) {
    return std::max(box.width(), 0.0) * std::max(box.height(), 0.0);
}

/// How much of what it had rather not cover a box covers.
double covered(const Bounds& box, std::span<const Bounds> rather) {
    double area = 0;
    for (const Bounds& other : rather) area += area_of(box.overlap(other));
    return area;
}

/// How much of `rather` a box covers: 0 where it keeps clear of all of it by the gap, and otherwise more than the area
/// that it covers, since coming within the gap of something, even covering none of it, is worse than keeping clear.
double cover_of(const Bounds& box, const Bounds& canvas, std::span<const Bounds> rather, double gap) {
    return fits(box, canvas, rather, gap) ? 0 : 1 + covered(box, rather);
}

void gather(const DisplayObject& object, const Bounds& canvas, std::span<const DisplayObject* const> except,
            Sights& found) {
    // Where it comes to rest: what is sliding or fading in is measured as it will stand.
    if (std::ranges::find(except, &object) != except.end() || !object.rests_shown()) return;
    // Another bubble counts as all that it will cover once it has popped in, its tail too.
    if (const auto* bubble = dynamic_cast<const BubbleBody*>(&object); bubble && bubble->parent()) {
        const Bounds box = full_size_box(*bubble);
        found.texts.push_back(bubble->tail->removed() ? box : box.united(bubble->tail->resting_content_bounds()));
        return;
    }
    const bool text = dynamic_cast<const Text*>(&object) != nullptr;
    if (text || object.hears_touches() || object.hears_taps()) {
        const Bounds box = object.resting_content_bounds();
        if (box.width() > 0 && box.height() > 0 && !is_surface(box, canvas)) {
            (text ? found.texts : found.controls).push_back(box);
        }
    }
    if (const Group* group = object.as_group()) {
        for (const auto& child : group->children()) gather(*child, canvas, except, found);
    }
}

}  // namespace

std::vector<Bounds> joined(std::initializer_list<std::span<const Bounds>> lists) {
    std::vector<Bounds> all;
    for (const std::span<const Bounds> list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Bounds full_size_box(const BubbleBody& bubble) {
    const Group* parent = bubble.parent();
    const auto placed = [&bubble](const DisplayObject& part) {
        return part.local_bounds().moved(part.position() + bubble.position());
    };
    const Bounds local = placed(*bubble.bubble).united(placed(*bubble.bubbleback));
    const Point top_left = parent->local_to_content({local.xMin, local.yMin});
    const Point bottom_right = parent->local_to_content({local.xMax, local.yMax});
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

Sights texts_and_controls(const DisplayObject& root, const Bounds& canvas, const DisplayObject* except) {
    return texts_and_controls(root, canvas, {except});
}

Sights texts_and_controls(const DisplayObject& root, const Bounds& canvas,
                          std::initializer_list<const DisplayObject*> except) {
    Sights found;
    gather(root, canvas, except, found);
    return found;
}

std::optional<Point> least_clearing_move(const Bounds& box, const Bounds& canvas, std::span<const Bounds> must,
                                         std::span<const Bounds> rather, double gap) {
    std::vector<Axis> across, down;
    for (const auto* boxes : {&must, &rather}) {
        for (const Bounds& other : *boxes) {
            across.push_back({other.xMin, other.xMax});
            down.push_back({other.yMin, other.yMax});
        }
    }
    // The least covered of `rather` wins, and of two that cover as much, the nearer.
    std::optional<Point> best;
    double best_cover = 0;
    for (const double dx : stops({box.xMin, box.xMax}, {canvas.xMin, canvas.xMax}, across, gap)) {
        for (const double dy : stops({box.yMin, box.yMax}, {canvas.yMin, canvas.yMax}, down, gap)) {
            const Point move{dx, dy};
            const Bounds moved = box.moved(move);
            if (!fits(moved, canvas, must, gap)) continue;
            const double cover = cover_of(moved, canvas, rather, gap);
            const double length = move.x * move.x + move.y * move.y;
            if (best &&
                (cover > best_cover || (cover == best_cover && length >= best->x * best->x + best->y * best->y))) {
                continue;
            }
            best = move;
            best_cover = cover;
        }
    }
    return best;
}

bool ClearPlace::better_than(const ClearPlace& other) const {
    return clearance != other.clearance ? clearance < other.clearance : covered < other.covered;
}

ClearPlace find_clear_place(const BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must,
                            const Sights& rather, std::optional<double> reach) {
    if (!bubble.parent()) return {};
    const Bounds box = full_size_box(bubble);
    // A bubble that has room for it keeps a margin from the canvas's edges, as from everything else.
    Bounds inner = canvas.inset(bubble_clearance);
    if (reach) inner = inner.overlap(box.inset(-*reach));
    const Bounds& frame = box.width() <= inner.width() && box.height() <= inner.height() ? inner : canvas;
    const std::vector<Bounds> must_and_texts = joined({must, rather.texts});
    if (const auto move = least_clearing_move(box, frame, must_and_texts, rather.controls)) {
        const double cover = cover_of(box.moved(*move), frame, rather.controls, bubble_clearance);
        return {*move, cover > 0 ? Clearance::over_controls : Clearance::clear, cover};
    }
    const std::vector<Bounds> all_in_sight = joined({rather.texts, rather.controls});
    if (const auto move = least_clearing_move(box, frame, must, all_in_sight)) {
        return {*move, Clearance::over_texts, cover_of(box.moved(*move), frame, all_in_sight, bubble_clearance)};
    }
    const Point onto_frame{onto({box.xMin, box.xMax}, {frame.xMin, frame.xMax}),
                           onto({box.yMin, box.yMax}, {frame.yMin, frame.yMax})};
    return {onto_frame, Clearance::over_must};
}

void keep_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must, const Sights& rather, Ms slide,
                std::optional<double> reach) {
    const Group* parent = bubble.parent();
    if (!parent) return;
    const Point move = find_clear_place(bubble, canvas, must, rather, reach).move;
    const Point place = parent->content_to_local(parent->local_to_content(bubble.position()) + move);
    if (slide <= 0ms) return bubble.set_position(place);
    if (place != bubble.position()) bubble.tween({.x = place.x, .y = place.y, .time = slide, .easing = ease::out_quad});
}

}  // namespace pellvane
