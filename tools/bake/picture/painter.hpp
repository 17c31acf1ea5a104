/*
 * Hands a Style down the node tree by value, so what one branch inherits never reaches its
 * siblings. `paint` starts `draw` at the root, and `draw` passes content on to the narrower
 * methods, which return to it for children and copies.
 */
#pragma once

#include "bake/picture/animation.hpp"
#include "bake/picture/layer.hpp"

namespace pellvane::bake {

/// Walks a drawing back to front and paints one frame of an animation.
class Painter {
public:
    Painter(const Canvas& canvas, const Animation& animation, int frame)
        : canvas_(canvas), animation_(animation), frame_(frame) {}

    /// Throws SourceError.
    Layer paint(const Node& sprite) const;

private:
    /// What an element inherits from those around it.
    struct Style {
        Matrix matrix;
        // Null until an element sets a paint; these point into the drawing's nodes.
        const Paint *fill = nullptr, *stroke = nullptr;
        Texture texture;
        double stroke_width = 1;
        int tone = 0, lag = 0, depth = 0;
        bool inside = false;
        // Indexed by the ramp to replace; an empty entry keeps the ramp.
        std::array<std::optional<std::uint8_t>, ramp_count> swaps;

        void inherit(const Node& node, const Key& key, int frame);
        Colour resolve(Colour colour) const;
    };

    void draw(const Node& node, Layer& layer, Style style) const;
    void draw_part(const Node& node, Layer& layer, Style style, Point joint) const;
    void draw_content(const Node& node, Layer& layer, const Style& style) const;
    void draw_copies(const Copies& copies, Layer& layer, Style style) const;
    void draw_grid(const Grid& grid, Layer& layer, const Style& style) const;
    void draw_shape(const Shape& shape, Layer& layer, const Style& style, bool glows) const;
    static void draw_bands(const Mask& mask, const Paint& paint, Layer& layer, const Style& style, bool glows);

    // Held by reference, so canvas and animation must outlive the painter.
    const Canvas& canvas_;
    const Animation& animation_;
    int frame_;
};

}  // namespace pellvane::bake
