/*
 * Wraps one FreeType face held in memory. Layout measures are read in font units and divided by
 * the em size, whereas rasterise works at a requested pixel size. Looked-up glyphs are cached by
 * character, and their index is what kerning and rasterise take.
 */
#include "engine/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace pellvane {

namespace {

/// The plain character to show in a face that lacks the typographer's own.
char32_t plain_form(char32_t character) {
    // The two strings run in parallel: an em dash at place 2 finds the hyphen at place 2. An entry
    // added to one needs its partner in the other.
    constexpr std::u32string_view kFine = U"\u00a0–—−‘’“”×";
    constexpr std::u32string_view kPlain = U" ---''\"\"x";
    const std::size_t place = kFine.find(character);
    return place == kFine.npos ? character : kPlain[place];
}

}  // namespace

std::unique_ptr<Font> Font::open(std::string bytes) {
    std::unique_ptr<Font> font(new Font(std::move(bytes)));
    // FreeType does not copy the bytes, so the pointer is taken from the string inside the
    // finished Font, which must stay unchanged as long as the face.
    const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes_.data());
    if (FT_Init_FreeType(&font->library_) != 0) return nullptr;
    if (FT_New_Memory_Face(font->library_, data, std::ssize(font->bytes_), 0, &font->face_) != 0) return nullptr;
    return FT_IS_SCALABLE(font->face_) ? std::move(font) : nullptr;
}

Font::~Font() {
    // This also closes the faces opened from the library.
    FT_Done_FreeType(library_);
}

double Font::to_share(long font_units) const {
    return static_cast<double>(font_units) / face_->units_per_EM;
}

double Font::ascent() const {
    // Descender is negative below the baseline. The leading is split, half of it above the text:
    // with ascender 800, descender -200, height 1200 and an em of 1000, gap is 200 and the ascent
    // 0.9.
    const long gap = face_->height - (face_->ascender - face_->descender);
    return to_share(face_->ascender + gap / 2);
}

double Font::line_spacing() const {
    return to_share(face_->height);
}

std::optional<Bounds> Font::ink_of(unsigned index) const {
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
    if (metrics.width <= 0 || metrics.height <= 0) return std::nullopt;
    // FreeType measures the top bearing upwards, hence the sign change for y down.
    const double left = to_share(metrics.horiBearingX), top = -to_share(metrics.horiBearingY);
    return Bounds{left, top, left + to_share(metrics.width), top + to_share(metrics.height)};
}

bool Font::has(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

Font::Glyph Font::glyph(char32_t character) {
    const auto [entry, fresh] = glyphs_.try_emplace(character);
    if (fresh) {
        // When the plain form is missing too, the index is 0, the face's missing-glyph shape.
        const unsigned index = FT_Get_Char_Index(face_, has(character) ? character : plain_form(character));
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, to_share(advance), ink_of(index)};
    }
    return entry->second;
}

double Font::kerning(unsigned left, unsigned right) const {
    // Stays zero if the face has no kerning for the pair.
    FT_Vector shift{};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &shift);
    return to_share(shift.x);
}

GlyphBitmap Font::rasterise(unsigned glyph, double pixel_size) {
    // FreeType counts sizes in 64ths: 12.5 pixels become 800. The width left at 0 follows the
    // height.
    FT_Size_RequestRec request{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = std::lround(pixel_size * 64)};
    if (FT_Request_Size(face_, &request) != 0) return {};
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& drawn = face_->glyph->bitmap;
    if (drawn.width == 0 || drawn.rows == 0) return {};
    // One clear pixel is added on each side, so the corner moves out by one as well. A 5 by 7
    // glyph with left 1 and top 7 gives a 7 by 9 bitmap starting at (0, -8).
    const std::size_t width = drawn.width + 2, height = drawn.rows + 2;
    const Point corner{face_->glyph->bitmap_left - 1, -face_->glyph->bitmap_top - 1};
    GlyphBitmap bitmap{Bounds{0, 0, 1.0 * width, 1.0 * height}.moved(corner),
                       std::vector<std::uint8_t>(width * height)};
    for (std::size_t row = 0; row < drawn.rows; ++row) {
        // Source rows are pitch bytes apart, which can be more than the width, so they are copied
        // singly into the zeroed buffer.
        std::copy_n(drawn.buffer + row * drawn.pitch, drawn.width, &bitmap.coverage[(row + 1) * width + 1]);
    }
    return bitmap;
}

}  // namespace pellvane
