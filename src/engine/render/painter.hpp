#pragma once

#include <functional>
#include <span>

#include "engine/display/object.hpp"
#include "engine/render/clip.hpp"
#include "engine/render/gpu.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace pellvane {

class Log;

/// What outlasts a frame.
struct Renderer {
    explicit Renderer(Log& to_log) : log(to_log) {}

    Log& log;
    Gpu gpu;
    GlyphAtlas glyphs{gpu};
};

/// Walks the display tree onto one target, keeping track of the transform, tint, blend mode, clip and masks that each
/// object inherits. Objects draw themselves through it, in their own coordinates.
class Painter {
public:
    /// `view` leads to the pixels of the renderer's present target.
    Painter(Renderer& renderer, const Transform& view);

    /// Draws an object, unless it is hidden.
    void paint(const DisplayObject& object);
    /// Has `scene` drawn into a new image, through a painter of its own.
    GpuImage paint_image(Size pixels, const Transform& view, const std::function<void(Painter&)>& scene);

    /// These two last until the object being drawn is done.
    void clip_to(const Bounds& box) { clip_.add(box, state_.transform); }
    void set_blend_mode(BlendMode mode) { state_.blend = mode; }

    /// From the object's coordinates to pixels.
    const Transform& transform() const { return state_.transform; }
    /// Pixels to a unit of the canvas.
    double resolution() const { return resolution_; }
    /// Whether any of the box is on the target.
    bool can_see(const Bounds& box) const;
    /// `color` under the object's alpha and the tints of the groups above it.
    Pixel shade(Color color) const;

    void fill_convex(std::span<const Point> corners, Color color);
    /// `source` is in the image's texture coordinates, and `placing` leads from `box` to pixels.
    void draw_box(const Bounds& box, const Transform& placing, const Bounds& source, Pixel color, Material material);
    /// A convex polygon in pixels. It is blended all the same where the material's opacity would not do.
    void draw_polygon(std::span<const Vertex> polygon, Material material);

    Renderer& renderer() const { return renderer_; }

private:
    struct State {
        Transform transform;
        Color tint;
        BlendMode blend = BlendMode::normal;
    };

    void apply_mask(const Mask& mask);

    Renderer& renderer_;
    Size target_size_;
    double resolution_;
    State state_;
    Clip clip_;
    MaskStack masks_;
    std::vector<Vertex> corners_;
};

/// Moves, turns (degrees, clockwise) and scales.
Transform placement(Point at, double rotation = 0, double x_scale = 1, double y_scale = 1);
/// Stretches one box onto another.
Transform stretch(const Bounds& from, const Bounds& onto);

constexpr Color tinted(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace pellvane
