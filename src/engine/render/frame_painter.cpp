/*
 * Turns a frame of a texture into textured polygons for the Painter, with or without a filter.
 * draw loads the image, works out the map from texture pixels to the box, and picks the overload
 * for the filter; the overloads choose an area of the texture and end in draw_area, which places
 * its corners. A blur goes through two images in between and a second FramePainter for the last
 * pass. image_ and texture_to_box_ have to be set before draw_area runs, and corners moved before
 * draw.
 */
#include "engine/render/frame_painter.hpp"

#include "engine/render/texture.hpp"

namespace pellvane {

namespace {

/// Keeps rounding from reaching a neighbouring frame of the sheet.
constexpr double kTexelInset = 1.0 / 128;

// A negative `by` shrinks the box, which draw_area uses to pull its sampling inwards.
Bounds grown(const Bounds& box, Point by) {
    return {box.xMin - by.x, box.yMin - by.y, box.xMax + by.x, box.yMax + by.y};
}

/// Where the untrimmed frame would lie in its texture.
Bounds untrimmed(const Frame& frame) {
    // A frame cut from (100, 50) with an offset of (4, 6) has its untrimmed corner at (96, 44),
    // which may lie over a neighbour in the sheet.
    return Bounds{0, 0, frame.size.width, frame.size.height}.moved(Point{frame.source.xMin, frame.source.yMin} -
                                                                   frame.offset);
}

std::array<float, 2> shares_of(Size whole, Point pixels) {
    return {static_cast<float>(pixels.x / whole.width), static_cast<float>(pixels.y / whole.height)};
}

}  // namespace

Frame whole_frame(std::shared_ptr<Texture> texture) {
    const Size size = texture->size();
    return {.texture = std::move(texture), .source = {0, 0, size.width, size.height}, .size = size};
}

FramePainter::FramePainter(Painter& painter, const Frame& frame, const Bounds& box, const Transform& placing,
                           Color tint)
    : painter_(painter), frame_(frame), box_(box), placing_(placing), tint_(tint), color_(painter.shade(tint)) {}

void FramePainter::move_corners(const CornerOffsets& corners) {
    corners_ = corners;
    // Without offsets perspective_ stays empty, and draw_area takes the cheaper way through
    // draw_box.
    if (corners != CornerOffsets{}) perspective_.emplace(box_, corners);
}

void FramePainter::draw(const Filter& effect) {
    // A box without width or height would flatten the map to it, and nothing would show.
    if (!frame_.texture || color_.a == 0 || box_.width() == 0 || box_.height() == 0) return;
    image_ = frame_.texture->image(painter_.renderer().gpu, painter_.renderer().log);
    if (!image_) return;
    // Mapping the untrimmed frame, not the source, onto the box keeps trimmed pixels where they
    // were before trimming.
    texture_to_box_ = stretch(untrimmed(frame_), box_);
    std::visit([this](const auto& chosen) { draw_with(chosen); }, effect);
}

void FramePainter::draw_with(std::monostate) {
    const Silhouette& silhouette = frame_.texture->silhouette(frame_.source);
    const auto draw_patch = [this](const Patch& patch) {
        draw_area(patch.area, {.shading = Shading::picture, .image = image_->id(), .opaque = patch.opaque});
    };
    // Bands of different widths meet without pinholes only along a row of pixels.
    if (placing_.b == 0 && !perspective_) {
        // With b at 0 the picture's rows stay level on the target, so the bands' shared edges do
        // too.
        std::ranges::for_each(silhouette.bands, draw_patch);
    } else if (!silhouette.bands.empty()) {
        draw_patch(silhouette.whole);
    }
}

void FramePainter::draw_with(const filter::Outline& outline) {
    // The steps are shares of the frame's size and may be negative: 0.02 of a frame 100 wide
    // reaches 2 pixels to both sides. The area grows by that much, or the outline would be cut off
    // at the silhouette.
    const Point reach{std::abs(outline.step_x) * frame_.size.width, std::abs(outline.step_y) * frame_.size.height};
    const Bounds shown = frame_.texture->silhouette(frame_.source).whole.area;
    draw_filtered(grown(shown, reach), Shading::outline, {.reach = shares_of(image_->size(), reach)});
}

void FramePainter::draw_with(const filter::ColorMatrix& matrix) {
    FilterInputs inputs;
    std::ranges::copy(matrix.coefficients, inputs.matrix.begin());
    std::ranges::copy(matrix.bias, inputs.bias.begin());
    // The clear margins are drawn too, since a bias can give colour to clear pixels.
    draw_filtered(untrimmed(frame_), Shading::color_matrix, inputs);
}

void FramePainter::draw_blurred(const Filter& first_pass, const filter::Blur& blur) {
    const Bounds area{0, 0, frame_.size.width, frame_.size.height};
    // Draws one pass into a new image the size of the frame and wraps it as a frame of its own.
    // White leaves the colours alone; tint_ waits for the last pass, or it would be applied more
    // than once.
    const auto render = [&](const Frame& input, const std::function<void(FramePainter&)>& pass) {
        return whole_frame(std::make_shared<Texture>(painter_.paint_image(frame_.size, {}, [&](Painter& inner) {
            FramePainter painter(inner, input, area, inner.transform(), colors::white);
            pass(painter);
        })));
    };
    const Frame prepared = render(frame_, [&](FramePainter& pass) { pass.draw(first_pass); });
    const Frame smeared = render(prepared, [&](FramePainter& pass) { pass.blur_pass({blur.radius_x, 0}); });
    // A FramePainter keeps a reference to its frame, so `smeared` has to outlive `last`.
    FramePainter last(painter_, smeared, box_, placing_, tint_);
    last.move_corners(corners_);
    last.blur_pass({0, blur.radius_y});
}

void FramePainter::blur_pass(Point radius) {
    // This pass does not go through draw, so it sets up the image and the map itself.
    image_ = frame_.texture->image(painter_.renderer().gpu, painter_.renderer().log);
    texture_to_box_ = stretch(frame_.source, box_);
    draw_filtered(frame_.source, Shading::blur, {.reach = shares_of(image_->size(), radius)});
}

void FramePainter::draw_filtered(const Bounds& area, Shading shading, FilterInputs inputs) {
    const auto from = shares_of(image_->size(), {frame_.source.xMin, frame_.source.yMin});
    const auto to = shares_of(image_->size(), {frame_.source.xMax - kTexelInset, frame_.source.yMax - kTexelInset});
    // The far edges are pulled in by the inset, so that a filter reading around a pixel stops
    // short of the next frame.
    inputs.region = {from[0], from[1], to[0], to[1]};
    // The inputs are taken up when a polygon is drawn, so they have to be set before draw_area.
    painter_.renderer().gpu.set_filter_inputs(inputs);
    draw_area(area, {.shading = shading, .image = image_->id()});
}

void FramePainter::draw_area(const Bounds& area, const Material& material) {
    // Only the sampling shrinks, not the area drawn: pixels 10 to 20 are read from 10.0078 to
    // 19.9922.
    const Bounds source = to_texture_coordinates(grown(area, {-kTexelInset, -kTexelInset}));
    if (!perspective_) return painter_.draw_box(area, placing_ * texture_to_box_, source, color_, material);
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Multiplying the texture coordinates by the nearness, and passing it as q, makes the
        // division by q give perspective-correct ones. Both corners_of calls must list corners in
        // the same order.
        const auto [at, nearness] = perspective_->apply(texture_to_box_.apply(corners_of(area)[i]));
        const Point pixel = placing_.apply(at), uv = corners_of(source)[i] * nearness;
        const auto f = [](double value) { return static_cast<float>(value); };
        quad[i] = {f(pixel.x), f(pixel.y), f(uv.x), f(uv.y), f(nearness), color_};
    }
    painter_.draw_polygon(quad, material);
}

Bounds FramePainter::to_texture_coordinates(const Bounds& area) const {
    const Size size = image_->size();
    return {area.xMin / size.width, area.yMin / size.height, area.xMax / size.width, area.yMax / size.height};
}

}  // namespace pellvane
