#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gpu.hpp"

namespace pellvane {

class Font;

/// One image that holds the glyphs in use, of all fonts and sizes. When it is full it starts afresh.
class GlyphAtlas {
public:
    /// Larger text is scaled up from this size.
    static constexpr double kLargestPixelSize = 320;

    struct Entry {
        Bounds box;     ///< In pixels from the pen; empty for a space.
        Bounds source;  ///< In texture coordinates.
    };

    explicit GlyphAtlas(Gpu& gpu) : gpu_(gpu) {}

    /// Draw the glyph before asking for another.
    Entry find(Font& font, unsigned glyph, double pixel_size);
    unsigned image_id();

private:
    struct Key {
        const Font* font;
        unsigned glyph;
        double pixel_size;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Entry add(const Key& key, Font& font);
    Bounds make_room(Size size);

    Gpu& gpu_;
    std::optional<GpuImage> image_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Point cursor_;
    double shelf_height_ = 0;
};

}  // namespace pellvane
