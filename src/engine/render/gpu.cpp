/*
 * Collects polygons into batches and hands them to OpenGL. draw appends corners to one shared
 * vertex list and indices to a batch found by batch_for; flush uploads both lists and issues a
 * call per open batch, oldest first. Whatever changes or reads the target flushes beforehand, so
 * waiting polygons land where they were meant to. Images give their names to a shared list when
 * their last owner goes, and end_frame deletes those once nothing waiting can still use them.
 */
#include "engine/render/gpu.hpp"

#include <epoxy/gl.h>

#include <cstddef>

namespace pellvane {

namespace {

// Indices have 16 bits and reach 65535 at most; 1 << 15 is 32768 corners, well within that.
constexpr std::size_t kMaxVertices = 1 << 15;
/// How many batches a polygon may pass on its way to an earlier one of its state; beyond, a new one costs less than the
/// search.
constexpr std::size_t kBatchesSearched = 32;

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

// The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this moment, so that has to be
// bound first. Bytes are normalised: 255 reads as 1.
void describe_attribute(GLuint index, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

/// Colours are premultiplied throughout.
void set_blending(const Material& material) {
    if (material.opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // With normal blending, half-clear red is stored as (0.5, 0, 0, 0.5) and turns white into (1,
    // 0.5, 0.5). Adding leaves the alpha beneath as it was.
    switch (material.blend) {
        case BlendMode::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

void set_projection(const Program& program, const Target& target) {
    // Images keep their top row first; the window's first row is its bottom one.
    const double down = target.image ? 1 : -1;
    // Scale and offset lead from pixels to OpenGL's -1 to 1. In a window 800 wide x_scale is
    // 0.0025, so x = 0 goes to -1 and 800 to 1, before the nudge; y = 0 goes to 1, the top. In an
    // image y = 0 goes to -1, its first row.
    const double x_scale = 2 / target.area.width(), y_scale = 2 * down / target.area.height();
    glUniform4f(program.projection, x_scale, y_scale, -1 - Gpu::kNudge * x_scale, -down - Gpu::kNudge * y_scale);
}

Bounds area_of(std::span<const Vertex> polygon) {
    // Starts from a real corner, since an empty box at the origin would stretch the area to there.
    // The polygon must have a corner.
    Bounds area{polygon[0].x, polygon[0].y, polygon[0].x, polygon[0].y};
    for (const Vertex& corner : polygon) area = area.united({corner.x, corner.y, corner.x, corner.y});
    return area;
}

}  // namespace

Gpu::Gpu() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_image_side_);
    glGenFramebuffers(1, &framebuffer_);
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Both buffers stay bound from here on; flush uploads into them without binding again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describe_attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(1, 3, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Glyph rows are one byte a pixel without padding. At the default alignment of 4, a row 5 wide
    // would be taken for 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

GpuImage Gpu::allocate(Size size, int filtering) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, name, filtering);
    for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
    // The deleter shares ownership of the list and makes no OpenGL call, so it can run without a
    // context and after the Gpu is gone.
    const auto drop = [dropped = dropped_](const unsigned* name) {
        dropped->push_back(*name);
        delete name;
    };
    return {std::shared_ptr<const unsigned>(new unsigned(id), drop), size};
}

GpuImage Gpu::make_image(const Bitmap& bitmap) {
    GpuImage image = allocate({bitmap.width, bitmap.height}, GL_NEAREST);
    // Fills the texture that allocate has left bound.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return image;
}

GpuImage Gpu::make_blank_image(Size size) {
    // A side of 0 becomes 1 and one beyond the limit is cut to it, so the image may differ from
    // the size asked for; callers read its size() back.
    const auto side = [this](double pixels) { return whole(std::clamp<double>(pixels, 1, max_image_side_)); };
    const int width = side(size.width), height = side(size.height);
    GpuImage image = allocate({width, height}, GL_NEAREST);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    return image;
}

GpuImage Gpu::make_glyph_image(int side) {
    GpuImage image = allocate({side, side}, GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    return image;
}

void Gpu::write_glyph(const GpuImage& image, const Bounds& area, const std::uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, image.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, whole(area.xMin), whole(area.yMin), whole(area.width()), whole(area.height()),
                    GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void Gpu::set_target(const Target& target) {
    // What waits belongs to the old target and has to be drawn before the binding and the
    // projection change.
    flush();
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.image ? framebuffer_ : 0);
    if (target.image) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.image, 0);
    glViewport(whole(target.area.xMin), whole(target.area.yMin), whole(target.area.width()),
               whole(target.area.height()));
}

void Gpu::clear(Color color) {
    flush();
    // Premultiplied like all colours here: red at half alpha clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Gpu::read_target() {
    flush();
    Bitmap bitmap(whole(target_.area.width()), whole(target_.area.height()));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// Filter settings count only for shadings that read them, so changing them does not split batches
// of plain pictures.
bool Gpu::Batch::takes(const Material& other_material, const MaskStack& other_masks,
                       const FilterInputs& other_filter) const {
    return material == other_material && masks == other_masks &&
           (!is_filter(material.shading) || filter == other_filter);
}

void Gpu::draw(std::span<const Vertex> polygon, const Material& material, const MaskStack& masks) {
    if (polygon.size() < 3) return;
    // Has to come before batch_for and `first`, as flushing closes the batches and empties the
    // vertex list.
    if (vertices_.size() + polygon.size() > kMaxVertices) flush();
    const Bounds area = area_of(polygon);
    Batch& batch = batch_for(area, material, masks);
    // A reopened batch still has the area of its last use, so the first polygon replaces it
    // instead of joining it.
    batch.area = batch.indices.empty() ? area : batch.area.united(area);
    const std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    // Splits the polygon into a fan around its first corner, which is why it must be convex: four
    // corners from 8 on give 8, 9, 10 and 8, 10, 11.
    for (std::size_t last = first + 2; last < vertices_.size(); ++last) {
        for (const std::size_t index : {first, last - 1, last})
            batch.indices.push_back(static_cast<std::uint16_t>(index));
    }
}

Gpu::Batch& Gpu::batch_for(const Bounds& area, const Material& material, const MaskStack& masks) {
    // The min keeps the unsigned difference from wrapping: with 5 batches open the search goes
    // down to 0, with 40 down to 8.
    const std::size_t searched_to = open_batches_ - std::min(open_batches_, kBatchesSearched);
    for (std::size_t i = open_batches_; i-- > searched_to;) {
        Batch& earlier = batches_[i];
        // Checked before the overlap, because within a batch polygons keep their order, so
        // overlapping one's own state does no harm.
        if (earlier.takes(material, masks, filter_)) return earlier;
        // Joining anything older would put this polygon beneath one it overlaps.
        if (earlier.area.meets(area)) break;
    }
    if (open_batches_ == batches_.size()) batches_.emplace_back();
    Batch& opened = batches_[open_batches_++];
    opened.material = material;
    opened.masks = masks;
    opened.filter = is_filter(material.shading) ? filter_ : FilterInputs{};
    opened.indices.clear();
    return opened;
}

void Gpu::flush() {
    // The batches' indices lie end to end in one buffer: with 6 and 12 of them, the second batch
    // starts at index 6, which is byte 12.
    indices_.clear();
    for (std::size_t i = 0; i < open_batches_; ++i)
        indices_.insert(indices_.end(), batches_[i].indices.begin(), batches_[i].indices.end());
    if (!indices_.empty()) {
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    }
    std::size_t first_index = 0;
    for (std::size_t i = 0; i < open_batches_; ++i) {
        draw_batch(batches_[i], first_index);
        first_index += batches_[i].indices.size();
    }
    vertices_.clear();
    open_batches_ = 0;
}

void Gpu::draw_batch(const Batch& batch, std::size_t first_index) {
    use_program(batch);
    set_blending(batch.material);
    glBindTexture(GL_TEXTURE_2D, batch.material.image);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(first_index * sizeof(std::uint16_t)));
    ++draw_calls_;
}

void Gpu::use_program(const Batch& batch) {
    const int mask_count = batch.masks.count;
    // Looking up a new pair adds an empty Program, whose id of 0 tells that it must still be
    // built.
    Program& program = programs_[{batch.material.shading, mask_count}];
    if (!program.id) program = build_program(batch.material.shading, mask_count);
    glUseProgram(program.id);
    // Uniforms stay with their program, which may last have been used for another target.
    set_projection(program, target_);
    if (mask_count > 0) bind_masks(program, batch.masks);
    // A location below 0 means the program has no such uniform, hence no filter inputs to set.
    if (program.region < 0) return;
    const FilterInputs& filter = batch.filter;
    glUniform4fv(program.region, 1, filter.region.data());
    glUniform2fv(program.reach, 1, filter.reach.data());
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, filter.matrix.data());
    glUniform4fv(program.bias, 1, filter.bias.data());
}

void Gpu::bind_masks(const Program& program, const MaskStack& masks) const {
    std::vector<float> maps;
    for (int i = 0; i < masks.count; ++i) {
        const MaskLayer& layer = masks.layers[i];
        maps.insert(maps.end(), layer.to_image.begin(), layer.to_image.end());
        // Unit 0 is left to the batch's own picture; masks take the units from 1 on.
        glActiveTexture(GL_TEXTURE1 + i);
        glBindTexture(GL_TEXTURE_2D, layer.image);
    }
    // draw_batch binds its picture next and relies on unit 0 being active.
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix3x2fv(program.masks, masks.count, GL_FALSE, maps.data());
}

void Gpu::end_frame() {
    // Flushes before the deletion, since waiting batches may name images that have already been
    // dropped.
    set_target({});
    glDeleteTextures(static_cast<GLsizei>(dropped_->size()), dropped_->data());
    // OpenGL may hand out a deleted name again, so keeping it would delete a newer image later.
    dropped_->clear();
}

}  // namespace pellvane
