/*
 * Packs rasterised glyphs into one square image in rows and remembers where each lies, by font,
 * glyph and pixel size. A lookup that misses rasterises the glyph, makes room and writes it; a
 * full image is emptied and filled anew.
 */
#include "engine/text/glyph_atlas.hpp"

#include "engine/text/font.hpp"

namespace pellvane {

namespace {
constexpr int kSide = 2048;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Font*>()(key.font) ^ (key.glyph + (static_cast<std::size_t>(key.pixel_size * 64) << 16));
}

unsigned GlyphAtlas::image_id() {
    if (!image_) image_ = gpu_.make_glyph_image(kSide);
    return image_->id();
}

GlyphAtlas::Entry GlyphAtlas::find(Font& font, unsigned glyph, double pixel_size) {
    const Key key{&font, glyph, pixel_size};
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : add(key, font);
}

GlyphAtlas::Entry GlyphAtlas::add(const Key& key, Font& font) {
    const GlyphBitmap bitmap = font.rasterise(key.glyph, key.pixel_size);
    // Blank or oversized glyphs are remembered as empty entries, so they are not rasterised at
    // each lookup.
    if (bitmap.coverage.empty() || std::max(bitmap.box.width(), bitmap.box.height()) > kSide) return entries_[key] = {};
    const Bounds area = make_room(bitmap.box.size());
    // Called for its effect: it creates the image that the next line writes to.
    image_id();
    gpu_.write_glyph(*image_, area, bitmap.coverage.data());
    return entries_[key] = {bitmap.box, {area.xMin / kSide, area.yMin / kSide, area.xMax / kSide, area.yMax / kSide}};
}

Bounds GlyphAtlas::make_room(Size size) {
    // A glyph 100 wide at x = 2000 would pass 2048, so it starts a new row below the tallest glyph
    // of the last one.
    if (cursor_.x + size.width > kSide) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
    if (cursor_.y + size.height > kSide) {
        // Flushed before old places are reused. Entries handed out earlier no longer hold after
        // this.
        gpu_.flush();
        entries_.clear();
        cursor_ = {};
        shelf_height_ = 0;
    }
    const Bounds area = Bounds{0, 0, size.width, size.height}.moved(cursor_);
    cursor_.x += size.width;
    shelf_height_ = std::max(shelf_height_, size.height);
    return area;
}

}  // namespace pellvane
