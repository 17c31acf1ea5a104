#include "engine/text/typesetting.hpp"

#include <algorithm>
#include <bit>

#include "engine/text/font.hpp"

namespace pellvane {

namespace {

constexpr char32_t kReplacement = 0xfffd;
/// A text must still fit a box made from its own measure.
constexpr double kSlack = 1e-6;
/// "and/or" is a word; "/home/ana" is a path.
constexpr long kSeparatorsOfAPath = 2;
/// A word broken after its hyphen keeps this many letters for the next line: "anar-hi." is not left as "hi." alone.
constexpr long kShortestTail = 3;

using Characters = std::u32string_view;

/// Where a word may break, as the word that starts there decides.
enum class WordBreaks {
    after_hyphens,     ///< Prose.
    none,              ///< A path or a file name that fits on a line of its own goes to the next line whole.
    before_separators  ///< A path too long for a line, since a hyphen in a folder's name would read as hyphenation.
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    double width = 0;
    std::optional<Bounds> ink;  ///< From the start of its baseline.
};

Bounds scaled(const Bounds& box, double factor) {
    return {box.xMin * factor, box.yMin * factor, box.xMax * factor, box.yMax * factor};
}

/// Sets characters in lines, at one size.
class Compositor {
public:
    Compositor(Font& font, double size, double wrap_width) : font_(font), size_(size), wrap_width_(wrap_width) {}

    std::vector<TextLine> set(Characters text) {
        std::vector<TextLine> lines;
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            set_paragraph(text.substr(start, end - start), lines);
            start = end + 1;
        }
        return lines;
    }

private:
    void set_paragraph(Characters rest, std::vector<TextLine>& lines) {
        do {
            const std::size_t length = line_length(rest);
            Characters line = rest.substr(0, length);
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
            while (!rest.empty() && line.ends_with(' ')) line.remove_suffix(1);
            lines.push_back(set_line(line));
        } while (!rest.empty());
    }

    /// As many whole words as fit; of a word longer than the line, as many characters.
    std::size_t line_length(Characters text) {
        if (wrap_width_ <= 0) return text.size();
        TextLine line;
        std::size_t last_break = 0;
        WordBreaks breaks = WordBreaks::after_hyphens;
        for (std::size_t i = 0; i < text.size(); ++i) {
            append(line, text[i]);
            if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) breaks = breaks_of(text.substr(i));
            if (i == 0) continue;
            if (may_break_before(text, i, breaks)) last_break = i;
            if (line.width > wrap_width_ + kSlack) return last_break > 0 ? last_break : i;
        }
        return text.size();
    }

    /// Between words; within a word as its kind allows, after a hyphen that joins two parts.
    static bool may_break_before(Characters text, std::size_t i, WordBreaks breaks) {
        if (text[i] == ' ') return text[i - 1] != ' ';
        if (text[i - 1] == ' ' || breaks == WordBreaks::none) return false;
        if (breaks == WordBreaks::before_separators) return is_separator(text[i]);
        return i > 1 && text[i - 1] == '-' && text[i - 2] != ' ' && letters_of_word(text.substr(i)) >= kShortestTail;
    }

    static bool is_punctuation(char32_t character) {
        return Characters(U".,;:!?'\")»…").find(character) != Characters::npos;
    }

    /// Of the word that the text starts with, its punctuation left out.
    static long letters_of_word(Characters text) {
        const Characters word = text.substr(0, text.find(' '));
        return std::ranges::count_if(word, [](char32_t character) { return !is_punctuation(character); });
    }

    static bool is_separator(char32_t character) { return character == '/' || character == '\\'; }

    /// A path has two separators or more; a file's name has a dot between two parts, as "save-inv.txt" has. A break
    /// in either would read as part of the name, unless the line cannot hold it.
    WordBreaks breaks_of(Characters text) {
        const Characters word = text.substr(0, text.find(' '));
        const bool path = std::ranges::count_if(word, is_separator) >= kSeparatorsOfAPath;
        if (!path && !has_inner_dot(word)) return WordBreaks::after_hyphens;
        if (set_line(word).width <= wrap_width_ + kSlack) return WordBreaks::none;
        return path ? WordBreaks::before_separators : WordBreaks::after_hyphens;
    }

    static bool has_inner_dot(Characters word) {
        for (std::size_t i = 1; i + 1 < word.size(); ++i) {
            if (word[i] == '.' && !is_punctuation(word[i - 1]) && !is_punctuation(word[i + 1])) return true;
        }
        return false;
    }

    TextLine set_line(Characters text) {
        TextLine line;
        for (const char32_t character : text) append(line, character);
        return line;
    }

    void append(TextLine& line, char32_t character) {
        if (character == '\r') return;
        const Font::Glyph glyph = font_.glyph(character == '\t' ? ' ' : character);
        if (!line.glyphs.empty()) line.width += font_.kerning(line.glyphs.back().index, glyph.index) * size_;
        line.glyphs.push_back({glyph.index, {line.width, 0}});
        if (glyph.ink) {
            const Bounds ink = scaled(*glyph.ink, size_).moved({line.width, 0});
            line.ink = line.ink ? line.ink->united(ink) : ink;
        }
        line.width += glyph.advance * size_;
    }

    Font& font_;
    double size_;
    double wrap_width_;
};

double indent(Align align, double spare) {
    return align == Align::left ? 0 : align == Align::center ? spare / 2 : spare;
}

char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
    }
    return character;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += take_character(text);
    return characters;
}

TextBlock typeset(Font& font, const TextOptions& options) {
    const double size = std::max(options.fontSize * font.tuning.scale, 0.0);
    const double spacing = font.line_spacing() * font.tuning.line_height * size;
    std::vector<TextLine> lines = Compositor(font, size, options.width).set(decode_utf8(options.text));
    while (options.height > 0 && lines.size() > 1 && spacing * lines.size() > options.height + kSlack) lines.pop_back();

    TextBlock block{.font_size = size};
    block.size.width = options.width > 0 ? options.width : std::ranges::max(lines, {}, &TextLine::width).width;
    block.size.height = options.height > 0 ? options.height : spacing * lines.size();
    double baseline = (spacing - font.line_spacing() * size) / 2 + (font.ascent() + font.tuning.baseline) * size;
    for (const TextLine& line : lines) {
        const Point start{indent(options.align, block.size.width - line.width), baseline};
        for (const PlacedGlyph& glyph : line.glyphs) block.glyphs.push_back({glyph.index, start + glyph.pen});
        if (line.ink) block.ink.push_back(line.ink->moved(start));
        baseline += spacing;
    }
    return block;
}

}  // namespace pellvane
