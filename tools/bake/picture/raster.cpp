/*
 * Turns shapes into masks of whole pixels by drawing them with cairo, or with librsvg for text,
 * and keeping the pixels that are at least half covered. `fill_mask` and `stroke_mask` choose a
 * pen, and `rasterise` draws into an image just large enough for the shape, once for each
 * placement on the canvas. One-pixel strokes take a path of their own, without antialiasing and
 * with their corners thinned.
 */
#include "bake/picture/raster.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <mutex>

#include "bake/picture/cairo_image.hpp"

namespace pellvane::bake {
namespace {

constexpr int half_coverage = 128;
// Below this a matrix flattens the shape to nothing; cairo cannot use such a matrix, and the pen
// width in `stroke_mask` would be divided by almost 0.
constexpr double least_area_scale = 1e-9;

struct Pen {
    double width = 0;  ///< None fills the shape.
    bool crisp = false;
};

/// A wrapping canvas also shows what sticks out of the tiles on either side.
std::vector<Matrix> placements(const Matrix& matrix, const Canvas& canvas) {
    if (std::abs(matrix.determinant()) < least_area_scale) return {};
    if (!canvas.wraps) return {matrix};
    const Point tile{static_cast<double>(canvas.width), 0};
    // The shift stands to the left of the matrix, so it is one canvas width in pixels however the
    // shape is scaled or turned.
    return {Matrix::move(tile * -1) * matrix, matrix, Matrix::move(tile) * matrix};
}

/// A curve never leaves the box of its handles.
Box bounding_box(const Contour& contour, const Matrix& m, const Pen& pen) {
    Box box;
    for (const Point point : contour.points) {
        const Point placed = m * point;
        box = box.joined(Box::pixel(snap(placed.x), snap(placed.y)));
    }
    // The lengths of the matrix rows say how far a round pen reaches across and down. A width of 4
    // under a scale of 3 reaches 6 pixels, and 2 more take up rounding.
    const double stretch = std::max(std::hypot(m.xx, m.xy), std::hypot(m.yx, m.yy));
    return box.grown(snap(pen.width / 2 * stretch) + 2);
}

// Moves and lines use up one point, curves three and closing none, so the points must match the
// verbs exactly.
void trace(cairo_t* cr, const Contour& contour) {
    const Point* p = contour.points.data();
    for (const Contour::Verb verb : contour.verbs) {
        switch (verb) {
            case Contour::Verb::move:
                cairo_move_to(cr, p->x, p->y);
                ++p;
                break;
            case Contour::Verb::line:
                cairo_line_to(cr, p->x, p->y);
                ++p;
                break;
            case Contour::Verb::curve:
                cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                p += 3;
                break;
            case Contour::Verb::close: cairo_close_path(cr); break;
        }
    }
}

// The unnamed box is there so that `rasterise` can call both overloads with the same arguments.
void draw(cairo_t* cr, const Contour& contour, const Matrix& m, const Pen& pen, const Box&) {
    const cairo_matrix_t matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
    cairo_set_matrix(cr, &matrix);
    trace(cr, contour);
    if (pen.width == 0) return cairo_fill(cr);
    // Pixels become either full or blank, so a thin line is not lost to the half-coverage test.
    if (pen.crisp) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, pen.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

std::string svg_style(const Pen& pen) {
    if (pen.width == 0) return "";
    return fmt::format(R"(fill="none" stroke="#000" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")",
                       pen.width);
}

void draw(cairo_t* cr, const Lettering& lettering, const Matrix& m, const Pen& pen, const Box& box) {
    const std::string svg =
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                    R"svg(<g transform="matrix({} {} {} {} {} {})" {}>{}</g></svg>)svg",
                    box.width(), box.height(), m.xx, m.yx, m.xy, m.yy, m.x0, m.y0, svg_style(pen), lettering.svg);
    // The font machinery behind librsvg is shared by all threads.
    static std::mutex fonts;
    // Declared before the handle, so the handle is released while the lock is still held.
    const std::lock_guard lock(fonts);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width()), static_cast<double>(box.height())};
    // `draw_content` catches this and adds the element's place.
    if (!handle || !rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr))
        throw BadValue("the text cannot be drawn");
}

Mask covered_pixels(const CairoImage& image, const Box& box) {
    Mask mask(box);
    for (int y = box.top; y < box.bottom; ++y) {
        const auto* row = image.row<std::uint8_t>(y - box.top);
        for (int x = box.left; x < box.right; ++x) mask(x, y) = row[x - box.left] >= half_coverage;
    }
    return mask;
}

Mask rasterise(const Shape& shape, const Matrix& matrix, const Canvas& canvas, const Pen& pen) {
    const auto* contour = std::get_if<Contour>(&shape.geometry);
    // The size of text is not known beforehand, so it gets the whole canvas.
    const Box box = contour ? canvas.reach(bounding_box(*contour, matrix, pen)) : canvas.bounds();
    if (box.empty()) return {};
    const CairoImage image(CAIRO_FORMAT_A8, box.width(), box.height());
    // Brings the box's corner to 0, 0 of the image.
    const Matrix into_box = Matrix::move(Point{1. * box.left, 1. * box.top} * -1);
    // All placements are drawn into one image, so the pieces on either side of a wrapping edge end
    // up in one mask.
    for (const Matrix& placement : placements(matrix, canvas))
        std::visit([&](const auto& geometry) { draw(image.context(), geometry, into_box * placement, pen, box); },
                   shape.geometry);
    return covered_pixels(image, box);
}

/// Removes the doubled corner pixels of a one-pixel line.
void thin(Mask& mask) {
    // Stays one pixel inside the box, as the neighbours are read without a bounds check.
    mask.box().grown(-1).each([&](int x, int y) {
        const bool left = mask(x - 1, y), right = mask(x + 1, y), up = mask(x, y - 1), down = mask(x, y + 1);
        // Finds a corner with one neighbour across, one up or down, and nothing diagonally
        // outside. In the stair (0,0), (1,0), (1,1), (2,1), (2,2), removing (1,0) leaves (1,1)
        // without a vertical neighbour, so it stays and the line does not break.
        if (left != right && up != down && !mask(x + (left ? 1 : -1), y + (up ? 1 : -1))) mask(x, y) = false;
    });
}

}  // namespace

Mask fill_mask(const Shape& shape, const Matrix& matrix, const Canvas& canvas) {
    return rasterise(shape, matrix, canvas, {});
}

Mask stroke_mask(const Shape& shape, const Matrix& matrix, const Canvas& canvas, double width) {
    const double area_scale = std::abs(matrix.determinant());
    // A pen of width 0 means a fill, so it must not get through to `rasterise`.
    if (width <= 0 || area_scale < least_area_scale) return {};
    // An odd width must run along the middle of a pixel to cover whole ones.
    const double nudge = std::fmod(width, 2) / 2;
    // Widths 1 and 3 are nudged by .5 and width 2 by 0, in canvas pixels.
    const Matrix centred = Matrix::move({nudge, nudge}) * matrix;
    if (width != 1) return rasterise(shape, centred, canvas, {.width = width});
    // The matrix scales the pen too, so its width is divided by the scale: under a scale of 4 the
    // area scale is 16, and a pen of .25 comes out one pixel wide. Other widths grow with the
    // shape.
    Mask mask = rasterise(shape, centred, canvas, {.width = 1 / std::sqrt(area_scale), .crisp = true});
    if (!shape.keeps_corners) thin(mask);
    return mask;
}

}  // namespace pellvane::bake
