#pragma once

#include "engine/display/picture.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/perspective.hpp"

namespace pellvane {

/// Draws one frame of a texture, untrimmed, into a box.
class FramePainter {
public:
    /// `placing` leads from `box` to pixels.
    FramePainter(Painter& painter, const Frame& frame, const Bounds& box, const Transform& placing, Color tint);

    void move_corners(const CornerOffsets& corners);
    void draw(const Filter& effect = {});

private:
    void draw_with(std::monostate);
    void draw_with(const filter::Outline& outline);
    void draw_with(const filter::ColorMatrix& matrix);
    void draw_with(const filter::Blur& blur) { draw_blurred({}, blur); }
    void draw_with(const filter::Glow& glow) { draw_blurred(glow.matrix, glow.blur); }
    void draw_blurred(const Filter& first_pass, const filter::Blur& blur);
    void blur_pass(Point radius);

    /// Areas are in the texture's pixels.
    void draw_area(const Bounds& area, const Material& material);
    void draw_filtered(const Bounds& area, Shading shading, FilterInputs inputs);
    Bounds to_texture_coordinates(const Bounds& area) const;

    Painter& painter_;
    const Frame& frame_;
    Bounds box_;
    Transform placing_;
    Color tint_;
    Pixel color_;
    Transform texture_to_box_;
    const GpuImage* image_ = nullptr;
    std::optional<Perspective> perspective_;
    CornerOffsets corners_{};
};

/// The frame that shows all of a texture, pixel for pixel.
Frame whole_frame(std::shared_ptr<Texture> texture);

}  // namespace pellvane
