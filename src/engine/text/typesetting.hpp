#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.hpp"

namespace pellvane {

class Font;

struct PlacedGlyph {
    unsigned index;
    Point pen;  ///< On the baseline, from the top left corner of the block.
};

/// A text broken into lines, in canvas units.
struct TextBlock {
    Size size;
    /// What the letters of each line cover, from its top left corner; lines of spaces have none.
    std::vector<Bounds> ink;
    double font_size = 0;  ///< After the font's tuning.
    std::vector<PlacedGlyph> glyphs;
};

TextBlock typeset(Font& font, const TextOptions& options);

/// What is not UTF-8 becomes replacement characters.
std::u32string decode_utf8(std::string_view text);

}  // namespace pellvane
