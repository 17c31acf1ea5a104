/*
 * Walks the display tree and turns its objects into shaded, clipped polygons for the Gpu. paint
 * derives an object's state from its parent's, lets the object draw itself, which for groups leads
 * back to paint, and then restores the state. Shapes and pictures meet in draw_polygon, which adds
 * the blend mode, clip and masks in force at that moment. paint_image runs a scene with a Painter
 * of its own, so the outer state does not reach into the image.
 */
#include "engine/render/painter.hpp"

#include "engine/display/group.hpp"
#include "engine/render/texture.hpp"

namespace pellvane {

namespace {

/// From 0 to 1, and 0 for what is no number.
double saturated(double level) {
    // NaN fails the comparison and so gives 0; to_byte relies on the range.
    return level > 0 ? std::min(level, 1.0) : 0;
}

std::uint8_t to_byte(double level) {
    return static_cast<std::uint8_t>(level * 255 + 0.5);
}

Vertex vertex_at(Point pixel, double u, double v, Pixel color) {
    return {static_cast<float>(pixel.x),
            static_cast<float>(pixel.y),
            static_cast<float>(u),
            static_cast<float>(v),
            1,
            color};
}

std::array<float, 6> columns_of(const Transform& t) {
    const auto f = [](double value) { return static_cast<float>(value); };
    // Column by column, the order in which Gpu::bind_masks passes them on as a 3x2 matrix.
    return {f(t.a), f(t.b), f(t.c), f(t.d), f(t.tx), f(t.ty)};
}

}  // namespace

Transform placement(Point at, double rotation, double x_scale, double y_scale) {
    const double cosine = std::cos(to_radians(rotation)), sine = std::sin(to_radians(rotation));
    // Scales, then turns, then moves: at 90 degrees and an x scale of 2, the point (1, 0) ends up
    // 2 below `at`, y pointing down.
    return {cosine * x_scale, sine * x_scale, -sine * y_scale, cosine * y_scale, at.x, at.y};
}

Transform stretch(const Bounds& from, const Bounds& onto) {
    // From 0..10 onto 20..40 the factor is 2 and the shift 20, so 5 goes to 30. `from` must have a
    // width and a height.
    const double across = onto.width() / from.width(), down = onto.height() / from.height();
    return {across, 0, 0, down, onto.xMin - from.xMin * across, onto.yMin - from.yMin * down};
}

// The target's size is read once, here, so the target has to be set before a Painter is made for
// it.
Painter::Painter(Renderer& renderer, const Transform& view)
    : renderer_(renderer),
      target_size_(renderer.gpu.target().area.size()),
      resolution_(std::hypot(view.a, view.b)),
      state_{view} {
    // A pixel's margin leaves the edge itself to the viewport.
    clip_.add({-1, -1, target_size_.width + 1, target_size_.height + 1}, {});
}

void Painter::paint(const DisplayObject& object) {
    // Written as !(alpha > 0) so that NaN is skipped too.
    if (!object.isVisible || !(object.alpha > 0) || object.xScale == 0 || object.yScale == 0) return;
    const State outer = state_;
    const std::size_t clip_depth = clip_.depth();
    const int mask_count = masks_.count;

    state_.transform = outer.transform * object.local_transform();
    state_.tint.a *= saturated(object.alpha);
    // Only a group hands its fill down to what it contains; other objects' fill is not mixed in
    // here.
    if (object.as_group()) state_.tint = tinted(state_.tint, object.fill);
    // An object with the normal mode takes over its group's blending.
    if (object.blendMode != BlendMode::normal) state_.blend = object.blendMode;
    // Comes after the transform, because the mask is placed in the object's own coordinates.
    if (object.mask) apply_mask(*object.mask);
    object.draw(*this);

    state_ = outer;
    // Undoes both the mask's clip and whatever the object's draw has added.
    clip_.restore(clip_depth);
    masks_.count = mask_count;
}

void Painter::apply_mask(const Mask& mask) {
    const GpuImage* image = mask.texture ? mask.texture->image(renderer_.gpu, renderer_.log) : nullptr;
    if (!image) return;
    const Bounds box = Bounds::around({}, image->size());
    const Transform to_pixels = state_.transform * placement({mask.x, mask.y}, mask.rotation, mask.xScale, mask.yScale);
    clip_.add(box, to_pixels);
    if (masks_.count == kMaxMasks) return;
    // Runs backwards, from a target pixel to the mask's box and on to 0..1 across its image.
    masks_.layers[masks_.count++] = {image->id(), columns_of(stretch(box, {0, 0, 1, 1}) * to_pixels.inverse())};
}

GpuImage Painter::paint_image(Size pixels, const Transform& view, const std::function<void(Painter&)>& scene) {
    Gpu& gpu = renderer_.gpu;
    // A copy, as target() returns a reference to what set_target is about to overwrite.
    const Target outer = gpu.target();
    GpuImage image = gpu.make_blank_image(pixels);
    const Bounds area{0, 0, image.size().width, image.size().height};
    gpu.set_target({image.id(), area});
    gpu.clear(colors::clear);
    // The image may have been rounded or cut to the limit: if 10.4 pixels became 10, the scene
    // shrinks by 10 / 10.4 and still fits.
    Painter inner(renderer_, stretch({0, 0, pixels.width, pixels.height}, area) * view);
    scene(inner);
    // Also flushes, so the scene is in the image before anyone samples it.
    gpu.set_target(outer);
    return image;
}

bool Painter::can_see(const Bounds& box) const {
    const Bounds pixels = state_.transform.apply(box);
    // Looks at the target's edges but not at the clip; a box that merely touches an edge is not
    // seen.
    return pixels.xMax > 0 && pixels.yMax > 0 && pixels.xMin < target_size_.width && pixels.yMin < target_size_.height;
}

Pixel Painter::shade(Color color) const {
    const Color mixed = tinted(state_.tint, color);
    const double alpha = saturated(mixed.a);
    // Colours are multiplied by alpha before rounding: (1, 0.5, 0) at half alpha becomes 128, 64,
    // 0, 128.
    return {to_byte(saturated(mixed.r) * alpha), to_byte(saturated(mixed.g) * alpha),
            to_byte(saturated(mixed.b) * alpha), to_byte(alpha)};
}

void Painter::fill_convex(std::span<const Point> corners, Color color) {
    const Pixel shaded = shade(color);
    corners_.clear();
    for (const Point corner : corners) corners_.push_back(vertex_at(state_.transform.apply(corner), 0, 0, shaded));
    // Opaque is a request here, which draw_polygon withdraws for a see-through colour, another
    // blend mode or a mask.
    draw_polygon(corners_, {.opaque = true});
}

void Painter::draw_box(const Bounds& box, const Transform& placing, const Bounds& source, Pixel color,
                       Material material) {
    // The corners go round the box, as the Gpu's fan of triangles needs; row by row they would
    // cross over.
    const std::array corners{vertex_at(placing.apply(Point{box.xMin, box.yMin}), source.xMin, source.yMin, color),
                             vertex_at(placing.apply(Point{box.xMin, box.yMax}), source.xMin, source.yMax, color),
                             vertex_at(placing.apply(Point{box.xMax, box.yMax}), source.xMax, source.yMax, color),
                             vertex_at(placing.apply(Point{box.xMax, box.yMin}), source.xMax, source.yMin, color)};
    draw_polygon(corners, material);
}

void Painter::draw_polygon(std::span<const Vertex> polygon, Material material) {
    // The first corner's alpha stands for the whole polygon, so its corners must share one colour.
    if (polygon.empty() || polygon[0].color.a == 0) return;
    material.blend = state_.blend;
    material.opaque &= polygon[0].color.a == 255 && state_.blend == BlendMode::normal && masks_.count == 0;
    polygon = clip_.cut(polygon);
    if (!polygon.empty()) renderer_.gpu.draw(polygon, material, masks_);
}

}  // namespace pellvane
