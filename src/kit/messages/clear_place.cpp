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

void gather(const DisplayObject& object, const Bounds& canvas, const DisplayObject* except, std::vector<Bounds>& found) {
    if (&object == except || !object.shown()) return;
    const bool control = object.hears_touches() || object.hears_taps();
    if (control || dynamic_cast<const Text*>(&object)) {
        const Bounds box = object.content_bounds();
        if (box.width() > 0 && box.height() > 0 && !is_surface(box, canvas)) found.push_back(box);
    }
    if (const Group* group = object.as_group()) {
        for (const auto& child : group->children()) gather(*child, canvas, except, found);
    }
}

}  // namespace

std::vector<Bounds> texts_and_controls(const DisplayObject& root, const Bounds& canvas, const DisplayObject* except) {
    std::vector<Bounds> found;
    gather(root, canvas, except, found);
    return found;
}

std::optional<Point> least_clearing_move(const Bounds& box, const Bounds& canvas, std::span<const Bounds> avoid,
                                         double gap) {
    std::vector<Axis> across, down;
    for (const Bounds& other : avoid) {
        across.push_back({other.xMin, other.xMax});
        down.push_back({other.yMin, other.yMax});
    }
    std::optional<Point> best;
    for (const double dx : stops({box.xMin, box.xMax}, {canvas.xMin, canvas.xMax}, across, gap)) {
        for (const double dy : stops({box.yMin, box.yMax}, {canvas.yMin, canvas.yMax}, down, gap)) {
            const Point move{dx, dy};
            if (best && move.x * move.x + move.y * move.y >= best->x * best->x + best->y * best->y) continue;
            if (fits(box.moved(move), canvas, avoid, gap)) best = move;
        }
    }
    return best;
}

void keep_clear(BubbleBody& bubble, const Bounds& canvas, std::span<const Bounds> must, std::span<const Bounds> rather) {
    const Group* parent = bubble.parent();
    if (!parent) return;
    // The box and its shadow, at full size, in the parent's coordinates.
    const auto placed = [&bubble](const DisplayObject& part) {
        return part.local_bounds().moved(part.position() + bubble.position());
    };
    const Bounds local = placed(*bubble.bubble).united(placed(*bubble.bubbleback));
    const Point top_left = parent->local_to_content({local.xMin, local.yMin});
    const Point bottom_right = parent->local_to_content({local.xMax, local.yMax});
    const Bounds on_canvas{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
    std::vector<Bounds> all(must.begin(), must.end());
    all.insert(all.end(), rather.begin(), rather.end());
    std::optional<Point> move = least_clearing_move(on_canvas, canvas, all);
    if (!move) move = least_clearing_move(on_canvas, canvas, must);
    if (!move) {
        move = Point{onto({on_canvas.xMin, on_canvas.xMax}, {canvas.xMin, canvas.xMax}),
                     onto({on_canvas.yMin, on_canvas.yMax}, {canvas.yMin, canvas.yMax})};
    }
    bubble.set_position(parent->content_to_local(parent->local_to_content(bubble.position()) + *move));
}

}  // namespace pellvane
