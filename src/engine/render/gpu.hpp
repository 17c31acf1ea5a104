#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/shaders.hpp"

namespace pellvane {

/// An image in video memory. It may be dropped at any time, even after its context: the Gpu frees it between frames.
class GpuImage {
public:
    unsigned id() const { return *id_; }
    Size size() const { return size_; }

private:
    friend class Gpu;

    GpuImage(std::shared_ptr<const unsigned> id, Size size) : id_(std::move(id)), size_(size) {}

    std::shared_ptr<const unsigned> id_;
    Size size_;
};

/// Where drawing goes: an image, or with none the window. Coordinates are pixels from the top left of `area`.
struct Target {
    unsigned image = 0;
    Bounds area;
};

/// The way to OpenGL. It gathers convex polygons into as few draw calls as their order allows: a polygon joins an
/// earlier batch of its own state when nothing waiting to be drawn after that batch overlaps it, so that every pixel
/// still sees its polygons in the order they came. Its context must be current for every call.
class Gpu {
public:
    /// All geometry is moved up and left by this share of a pixel, so that a picture on a half pixel is not sampled
    /// exactly between its texels.
    static constexpr double kNudge = 1.0 / 32;

    Gpu();

    int max_image_side() const { return max_image_side_; }
    GpuImage make_image(const Bitmap& bitmap);
    /// An image to draw into.
    GpuImage make_blank_image(Size size);
    /// One byte a pixel, filtered smoothly.
    GpuImage make_glyph_image(int side);
    void write_glyph(const GpuImage& image, const Bounds& area, const std::uint8_t* coverage);

    const Target& target() const { return target_; }
    void set_target(const Target& target);
    /// Fills the whole image or window, whatever the target's area.
    void clear(Color color);
    Bitmap read_target();

    void draw(std::span<const Vertex> polygon, const Material& material, const MaskStack& masks);
    /// For the polygons drawn from now on.
    void set_filter_inputs(const FilterInputs& inputs) { filter_ = inputs; }
    /// Draws all that waits.
    void flush();
    /// Flushes, and frees the images that have been dropped.
    void end_frame();

    /// Draw calls so far.
    long draw_calls() const { return draw_calls_; }

private:
    /// Polygons of one state, to be drawn in one call.
    struct Batch {
        Material material;
        MaskStack masks;
        FilterInputs filter;  ///< Only for a filter shading.
        Bounds area;          ///< Around all its polygons, in the target's pixels.
        std::vector<std::uint16_t> indices;

        bool takes(const Material& other_material, const MaskStack& other_masks,
                   const FilterInputs& other_filter) const;
    };

    GpuImage allocate(Size size, int filtering);
    Batch& batch_for(const Bounds& area, const Material& material, const MaskStack& masks);
    void draw_batch(const Batch& batch, std::size_t first_index);
    void use_program(const Batch& batch);
    void bind_masks(const Program& program, const MaskStack& masks) const;

    int max_image_side_ = 0;
    unsigned framebuffer_ = 0;
    std::map<std::pair<Shading, int>, Program> programs_;
    std::shared_ptr<std::vector<unsigned>> dropped_ = std::make_shared<std::vector<unsigned>>();
    Target target_;
    FilterInputs filter_;
    std::vector<Vertex> vertices_;
    /// The first `open_batches_` wait to be drawn; the rest are kept for their memory.
    std::vector<Batch> batches_;
    std::size_t open_batches_ = 0;
    std::vector<std::uint16_t> indices_;
    long draw_calls_ = 0;
};

}  // namespace pellvane
