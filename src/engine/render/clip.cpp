/*
 * Keeps the region as a list of half-planes, four to a box, and trims a polygon against one after
 * another.
 */
#include "engine/render/clip.hpp"

namespace pellvane {

namespace {

// Position and texture coordinates are blended, but the colour is taken from `from` unmixed.
Vertex between(const Vertex& from, const Vertex& to, double share) {
    const auto mix = [share](double a, double b) { return static_cast<float>(a + (b - a) * share); };
    return {mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v), mix(from.q, to.q), from.color};
}

}  // namespace

void Clip::add(const Bounds& box, const Transform& transform) {
    // Points are taken back into the box's own space. Untransformed, a box from 10 to 50 across
    // gives x - 10 and 50 - x.
    const Transform back = transform.inverse();
    edges_.push_back({back.a, back.c, back.tx - box.xMin});
    edges_.push_back({-back.a, -back.c, box.xMax - back.tx});
    edges_.push_back({back.b, back.d, back.ty - box.yMin});
    edges_.push_back({-back.b, -back.d, box.yMax - back.ty});
}

std::span<const Vertex> Clip::cut(std::span<const Vertex> polygon) {
    for (const Edge& edge : edges_) {
        std::size_t inside = 0;
        for (const Vertex& vertex : polygon) inside += edge.side_of(vertex) >= 0;
        if (inside == 0) return {};
        // An uncut polygon is returned as the caller's own span.
        if (inside < polygon.size()) polygon = cut(polygon, edge);
    }
    return polygon;
}

std::span<const Vertex> Clip::cut(std::span<const Vertex> polygon, const Edge& edge) {
    // `polygon` may be a view of result_, hence the second buffer.
    scratch_.clear();
    const Vertex* previous = &polygon.back();
    for (const Vertex& vertex : polygon) {
        const double before = edge.side_of(*previous), now = edge.side_of(vertex);
        // Sides of 6 and -2 cross at 6 / 8 = 0.75.
        if ((before >= 0) != (now >= 0)) scratch_.push_back(between(*previous, vertex, before / (before - now)));
        if (now >= 0) scratch_.push_back(vertex);
        previous = &vertex;
    }
    result_.swap(scratch_);
    return result_;
}

}  // namespace pellvane
