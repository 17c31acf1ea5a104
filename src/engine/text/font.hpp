#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/assets.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace pellvane {

/// A rasterised glyph, with a clear pixel all round so that it can be filtered.
struct GlyphBitmap {
    Bounds box;  ///< In pixels from the pen, on the baseline.
    std::vector<std::uint8_t> coverage;
};

/// One scalable face. Its measures are shares of the font size and unhinted, so a layout holds at every scale.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        double advance = 0;
        /// What its outline covers, from the pen on the baseline, y down; empty for a space.
        std::optional<Bounds> ink;
    };

    /// Null when the bytes are no scalable font.
    static std::unique_ptr<Font> open(std::string bytes);
    Font(const Font&) = delete;
    ~Font();

    double ascent() const;
    double line_spacing() const;
    bool has(char32_t character) const;
    Glyph glyph(char32_t character);
    double kerning(unsigned left, unsigned right) const;
    GlyphBitmap rasterise(unsigned glyph, double pixel_size);

    FontTuning tuning;

private:
    explicit Font(std::string bytes) : bytes_(std::move(bytes)) {}

    double to_share(long font_units) const;
    std::optional<Bounds> ink_of(unsigned index) const;

    std::string bytes_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace pellvane
