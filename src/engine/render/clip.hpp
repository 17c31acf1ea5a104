#pragma once

#include <span>
#include <vector>

#include "engine/render/material.hpp"

namespace pellvane {

/// The convex region that may be drawn in: the overlap of any number of boxes, each turned and scaled at will.
/// Polygons are cut to it before they reach the graphics card, so clipping never breaks a batch.
class Clip {
public:
    /// Narrows it to `box` as `transform` places it.
    void add(const Bounds& box, const Transform& transform);
    /// A mark to go back to.
    std::size_t depth() const { return edges_.size(); }
    void restore(std::size_t depth) { edges_.resize(depth); }

    /// The part of a convex polygon that lies inside; valid until the next call.
    std::span<const Vertex> cut(std::span<const Vertex> polygon);

private:
    struct Edge {
        double x_weight, y_weight, offset;

        /// Negative outside.
        double side_of(const Vertex& vertex) const { return x_weight * vertex.x + y_weight * vertex.y + offset; }
    };

    std::span<const Vertex> cut(std::span<const Vertex> polygon, const Edge& edge);

    std::vector<Edge> edges_;
    std::vector<Vertex> result_;
    std::vector<Vertex> scratch_;
};

}  // namespace pellvane
