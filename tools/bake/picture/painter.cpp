/*
 * Paints a node tree onto a layer for one frame. `draw` works out a node's place and inherited
 * style, then paints its content straight onto the layer it was given, or, for a node with a
 * shading, through `draw_part` onto a fresh layer that is shaded whole and laid on top. Groups and
 * copies lead back to `draw`, while grids and shapes end in masks that are applied in resolved
 * colours. Later siblings cover earlier ones, so the order of the children matters.
 */
#include "bake/picture/painter.hpp"

#include <utility>

#include "bake/picture/raster.hpp"
#include "bake/picture/texture.hpp"

namespace pellvane::bake {
namespace {

constexpr int deepest_nesting = 100;
/// The share of a colour band that is dithered into its neighbours.
constexpr double seam_width = .6;

// A lineless part has neither shadow nor line. A soft one has no shadow and is outlined in step 2
// of its ramp instead of step 1, since `soft` adds 1.
Contact contact_of(const Node& part, Point joint) {
    if (part.lineless) return {.shadow = false};
    return {.shadow = !part.soft, .line_step = darkest_step + part.soft, .joint = joint, .weld = part.weld};
}

}  // namespace

// The paints are kept as pointers into the node, which must outlive the style. A paint, width or
// texture replaces the inherited one, while tones add up.
void Painter::Style::inherit(const Node& node, const Key& key, int frame) {
    if (node.fill) fill = &*node.fill;
    if (node.stroke) stroke = &*node.stroke;
    stroke_width = node.stroke_width.value_or(stroke_width);
    texture = node.texture.value_or(texture);
    tone += node.tone + static_cast<int>(key.tone.at(frame, 0));
    lag += node.lag;
    inside |= node.inside;
    // The key comes second, so the animation overrides the node's own swap of the same ramp.
    for (const Swaps* list : {&node.swaps, &key.swaps})
        for (const auto& [from, to] : *list) swaps[from] = to;
    // Copies can lead back to an element that holds them. The root counts as 1, so level 101
    // throws instead of recursing until the stack runs out.
    if (++depth > deepest_nesting) throw node.place.error("the element is drawn inside itself");
}

// Swaps are looked up once and never chained: with red to blue and blue to gold, red becomes blue.
// Tone stays within the ramp, so green2 with a tone of -2 stops at step 1 and never turns into
// ink.
Colour Painter::Style::resolve(Colour colour) const {
    if (colour.action != Colour::Action::paint || colour.step == ink_step || colour.step == white_step) return colour;
    return {.ramp = swaps[colour.ramp].value_or(colour.ramp),
            .step = std::clamp(colour.step + tone, darkest_step, lightest_step)};
}

Layer Painter::paint(const Node& sprite) const {
    Layer layer(canvas_);
    draw(sprite, layer, {});
    // Shifts the finished picture so that its lowest painted pixel rests on the floor; 0 stands
    // for no floor.
    if (animation_.floor != 0) layer.move({0, animation_.floor - layer.extent().bottom});
    return layer;
}

void Painter::draw(const Node& node, Layer& layer, Style style) const {
    const Key& key = animation_.key(style.depth == 0 ? Animation::whole_sprite : node.id);
    const int frame = frame_ + style.lag;
    if (node.definitions || key.show.at(frame, node.shown) == 0) return;
    const Point pivot = node.pivot.value_or(Point{});
    style.matrix = style.matrix * node.transform * key.motion(frame, pivot);
    const Point joint = style.matrix * pivot;
    // Shifts the element so that its pivot lands on a whole pixel: a joint at 10.3 that snaps to
    // 10 moves it by -.3.
    if (node.pivot) style.matrix = Matrix::move({snap(joint.x) - joint.x, snap(joint.y) - joint.y}) * style.matrix;
    style.inherit(node, key, frame);
    if (node.shading == Node::Shading::none) return draw_content(node, layer, style);
    draw_part(node, layer, style, joint);
}

void Painter::draw_part(const Node& node, Layer& layer, Style style, Point joint) const {
    // The part's own layer starts blank, so clipping to it would discard everything. The flag is
    // taken off here and applied when the part is laid.
    const bool inside = std::exchange(style.inside, false);
    Layer part(canvas_);
    draw_content(node, part, style);
    const Mask mask = part.coverage();
    if (mask.box().empty()) return;
    const int darkest = node.soft ? -1 : -2;
    if (node.shading == Node::Shading::round) part.shade(round_shading(mask), darkest);
    if (node.shading == Node::Shading::bevel) part.shade(bevel_shading(mask, canvas_), darkest);
    layer.lay(part, inside ? layer.clip(mask) : mask, contact_of(node, joint));
}

void Painter::draw_content(const Node& node, Layer& layer, const Style& style) const {
    if (const auto* copies = std::get_if<Copies>(&node.content)) return draw_copies(*copies, layer, style);
    if (const auto* grid = std::get_if<Grid>(&node.content)) return draw_grid(*grid, layer, style);
    // Shape errors carry no place of their own, so the node's is added here.
    try {
        if (const auto* shape = std::get_if<Shape>(&node.content)) return draw_shape(*shape, layer, style, node.glows);
    } catch (const BadValue& bad) {
        throw node.place.error(bad.what());
    }
    for (const Node& child : node.children) draw(child, layer, style);
}

void Painter::draw_copies(const Copies& copies, Layer& layer, Style style) const {
    const Matrix origin = style.matrix;
    for (const Copy& copy : copies) {
        // Starts from `origin` each time, so the copies' transforms do not pile up.
        style.matrix = origin * copy.transform;
        draw(*copy.target, layer, style);
    }
}

void Painter::draw_grid(const Grid& grid, Layer& layer, const Style& style) const {
    const Box cells{0, 0, static_cast<int>(grid.rows.front().size()), static_cast<int>(grid.rows.size())};
    // Only the centre is transformed; the cells stay upright and one pixel large. An 8 by 8 grid
    // at 0, 0 under a scale of 2 has its centre at 8, 8 and its corner at 4, 4.
    const Point half{cells.width() / 2., cells.height() / 2.}, corner = style.matrix * (grid.corner + half) - half;
    const Offset offset{snap(corner.x), snap(corner.y)};
    for (const auto& entry : grid.legend) {
        Mask mask(canvas_.reach(cells.moved(offset)));
        cells.each([&](int column, int row) {
            const int x = canvas_.fold(column + offset.x), y = row + offset.y;
            if (grid.rows[row][column] == entry.first && mask.box().contains(x, y)) mask(x, y) = true;
        });
        // Marked as finished, so the shading of the part leaves the grid's colours as they are.
        layer.apply(style.inside ? layer.clip(mask) : mask, style.resolve(entry.second), true);
    }
}

void Painter::draw_shape(const Shape& shape, Layer& layer, const Style& style, bool glows) const {
    const auto cover = [&](Mask mask, const Paint& paint) {
        mask = textured(std::move(mask), style.texture, {snap(style.matrix.x0), snap(style.matrix.y0)}, canvas_);
        if (style.inside) mask = layer.clip(mask);
        draw_bands(mask, paint, layer, style, glows);
    };
    // A null paint was never set and an empty one is "none". The fill goes first so that the
    // stroke covers its edge.
    if (style.fill && !style.fill->empty()) cover(fill_mask(shape, style.matrix, canvas_), *style.fill);
    if (style.stroke && !style.stroke->empty())
        cover(stroke_mask(shape, style.matrix, canvas_, style.stroke_width), *style.stroke);
}

void Painter::draw_bands(const Mask& mask, const Paint& paint, Layer& layer, const Style& style, bool glows) {
    const int count = static_cast<int>(paint.size());
    if (count == 1) return layer.apply(mask, style.resolve(paint.front()), glows);
    const Box box = mask.extent();
    const auto band_at = [&](int x, int y) {
        // With 3 bands over 12 rows, row 3 has a depth of .75. A bayer value of .95 adds .27 and
        // tips that pixel into band 1, while .5 adds nothing and leaves it in band 0.
        const double depth = 1. * (y - box.top) / box.height() * count + (bayer(x, y) - .5) * seam_width;
        return std::clamp(static_cast<int>(std::floor(depth)), 0, count - 1);
    };
    for (int band = 0; band < count; ++band) {
        const Mask stripe = mask_where(box, [&](int x, int y) { return mask.at(x, y) && band_at(x, y) == band; });
        layer.apply(stripe, style.resolve(paint[band]), glows);
    }
}

}  // namespace pellvane::bake
