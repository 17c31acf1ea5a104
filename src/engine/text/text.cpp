#include "engine/text/text.hpp"

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/font.hpp"
#include "engine/text/typesetting.hpp"

namespace pellvane {

namespace {

/// A text that is growing or shrinking is drawn from this many sizes to each doubling, not from a new one every frame.
constexpr double kSizesPerOctave = 3;
constexpr double kSmallestPixelSize = 1;

Point on_pixel(Point p) {
    return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
}

/// Draws a block's glyphs at the size that they have on the target.
class GlyphPainter {
public:
    /// `last_size` is the pixel size of the last drawing, and is brought up to date.
    GlyphPainter(Painter& painter, Font& font, const TextBlock& block, double& last_size)
        : painter_(painter), font_(font), block_(block) {
        const Transform& t = painter.transform();
        const double size = block.font_size * std::max(std::hypot(t.a, t.b), std::hypot(t.c, t.d));
        const bool steady = last_size == 0 || std::abs(size - last_size) < 1e-6;
        last_size = size;
        const double stepped = std::exp2(std::ceil(std::log2(size) * kSizesPerOctave) / kSizesPerOctave);
        pixel_size_ = std::min(steady ? std::round(size * 8) / 8 : stepped, GlyphAtlas::kLargestPixelSize);
        const bool upright = t.b == 0 && t.c == 0 && t.a > 0 && std::abs(t.d / t.a - 1) < 0.005;
        crisp_ = steady && upright && size <= GlyphAtlas::kLargestPixelSize;
    }

    void draw(Point corner, Color color) const {
        if (!(pixel_size_ >= kSmallestPixelSize)) return;
        GlyphAtlas& atlas = painter_.renderer().glyphs;
        const Material material{.shading = Shading::glyph, .image = atlas.image_id()};
        const Pixel shaded = painter_.shade(color);
        for (const PlacedGlyph& glyph : block_.glyphs) {
            const GlyphAtlas::Entry entry = atlas.find(font_, glyph.index, pixel_size_);
            if (entry.box.width() > 0)
                painter_.draw_box(entry.box, placing(corner, glyph.pen), entry.source, shaded, material);
        }
    }

private:
    Transform placing(Point corner, Point pen) const {
        const Transform& t = painter_.transform();
        const double shrink = block_.font_size / pixel_size_;
        if (!crisp_) return t * Transform{shrink, 0, 0, shrink, corner.x + pen.x, corner.y + pen.y};
        // Rounding the corner and the pen apart keeps the letters of a moving text still among themselves.
        const Point at = on_pixel(t.apply(corner)) + on_pixel({pen.x * t.a, pen.y * t.d});
        return {.tx = at.x + Gpu::kNudge, .ty = at.y + Gpu::kNudge};
    }

    Painter& painter_;
    Font& font_;
    const TextBlock& block_;
    double pixel_size_;
    bool crisp_;  ///< One pixel of the atlas to one of the target.
};

}  // namespace

struct Text::Layout {
    std::shared_ptr<Font> font;
    TextBlock block;
    mutable double drawn_pixel_size = 0;
};

Text::Text(Group& parent, TextOptions options) : DisplayObject(parent), options_(std::move(options)) {
    // Reports a missing font even if the text is never measured or drawn.
    engine().assets.font(options_.font);
}

Text::~Text() = default;

void Text::set_text(std::string text) {
    if (text == options_.text) return;
    options_.text = std::move(text);
    layout_.reset();
}

void Text::set_font_size(double size) {
    options_.fontSize = size;
    layout_.reset();
}

void Text::set_font(std::string path) {
    options_.font = std::move(path);
    layout_.reset();
}

void Text::set_wrap_width(double wrap_width) {
    options_.width = wrap_width;
    layout_.reset();
}

const Text::Layout& Text::layout() const {
    if (!layout_) {
        const auto font = engine().assets.font(options_.font);
        const TextBlock blank{.size = {options_.width, options_.height}};
        layout_.reset(new Layout{font, font ? typeset(*font, options_) : blank});
    }
    return *layout_;
}

std::optional<Bounds> Text::extent() const {
    return Bounds::around({}, layout().block.size);
}

std::vector<Bounds> Text::ink() const {
    const TextBlock& block = layout().block;
    std::vector<Bounds> lines;
    for (const Bounds& line : block.ink) lines.push_back(line.moved({-block.size.width / 2, -block.size.height / 2}));
    return lines;
}

void Text::draw(Painter& painter) const {
    const Layout& set = layout();
    const Size size = set.block.size;
    const double overhang = set.block.font_size;
    if (!set.font || !painter.can_see(Bounds::around({}, {size.width + overhang, size.height + overhang}))) return;
    const GlyphPainter glyphs(painter, *set.font, set.block, set.drawn_pixel_size);
    const Point corner{-size.width / 2, -size.height / 2};
    if (options_.emboss) {
        const Color fade = Color::grey(1, fill.a);
        glyphs.draw(corner - Point{0, 1}, tinted(options_.emboss->highlight, fade));
        glyphs.draw(corner + Point{0, 1}, tinted(options_.emboss->shadow, fade));
    }
    glyphs.draw(corner, fill);
}

}  // namespace pellvane
