/*
 * Checks the layout of text by its measures and by the pixels drawn. Most sizes are counted in
 * cells, the width of one "x" in a fixed-width font, so wrapping can be stated in columns and
 * lines. Changes of text or wrap width take effect on the measures without a draw. The boxes from
 * ink are relative to the middle of the label and need its transform to be compared with the
 * screen.
 */
#include "render/canvas.hpp"

namespace pellvane::test {
namespace {

using Texts = Canvas;

TEST_F(Texts, AreMeasuredAndWrappedAtOnce) {
    const auto label = root.add_text({.text = "x", .font = kFont, .fontSize = 32});
    const Size cell{label->width(), label->height()};
    // A wrap of 0 means none. Outer spaces count, "ñ" is one column though it is two bytes, a
    // final line break opens another line, and each malformed byte takes a column. Once text
    // wraps, the label is as wide as the wrap width: "one   two" gives 4 and not 3.
    const struct {
        const char* text;
        int wrap, columns, lines;
    } cases[]{{" two ", 0, 5, 1},       {"jalapeño", 0, 8, 1}, {"a\n\nbcd\n", 0, 3, 4}, {"", 0, 0, 1},
              {"one two six", 7, 7, 2}, {"one two", 7, 7, 1},  {"one   two", 4, 4, 2},  {"quesadilla", 4, 4, 3},
              {"a tex-mex b", 6, 6, 2}, {"\xff\xc3", 0, 2, 1}};
    for (const auto& [text, wrap, columns, lines] : cases) {
        label->set_text(text);
        label->set_wrap_width(wrap * cell.width);
        EXPECT_DOUBLE_EQ(label->width(), columns * cell.width) << text;
        EXPECT_DOUBLE_EQ(label->height(), lines * cell.height) << text;
    }
}

TEST_F(Texts, BreakPathsAtTheirSeparatorsAndWordsAfterTheirHyphens) {
    const auto label = root.add_text({.text = "x", .font = kFont, .fontSize = 32});
    const double cell = label->width();
    // "/tmp/cli-s/x" breaks before its second separator, although "/tmp/cli-" would fit in 9.
    // "and/or-sox" is not treated as a path and breaks after its hyphen. "/abcdefghij" has no
    // place to break but after the fourth character.
    const struct {
        const char* text;
        int wrap, first_line;
    } cases[]{{"/tmp/cli-s/x", 9, 4},
              {"C:\\a-b\\c", 6, 6},
              {"a tex-mex b", 6, 6},
              {"a anar-hi. b", 8, 1},
              {"and/or-sox xx", 8, 7},
              {"/abcdefghij", 4, 4},
              // A path or a file name that fits a line is not broken, at a separator or at a hyphen.
              {"a /tmp/hx/x b", 10, 1},
              {"a /tmp/h-x/x b", 11, 1},
              {"a save-inv.txt b", 12, 1},
              {"a save-inv.txt.damaged.", 21, 1},
              // One too long for a line breaks after its hyphen all the same.
              {"save-inventory.txt", 8, 5}};
    for (const auto& [text, wrap, first_line] : cases) {
        label->set_text(text);
        label->set_wrap_width(wrap * cell);
        // The ink is measured from the middle of the box; the first line starts at its left edge.
        const double end_of_first_line = label->ink().front().xMax + label->width() / 2;
        // The ink has to end within the last expected cell, give or take a pixel. For 4 columns
        // that is between 3 and 4 cells, so a line one letter off fails.
        EXPECT_NEAR(end_of_first_line, (first_line - 0.5) * cell, cell / 2 + 1) << text;
    }
}

TEST_F(Texts, AreAlignedInTheirBoxAndCutAtItsHeight) {
    // "HH" is 32 wide, so its middle is at 16 on the left, 100 in the centre and 200 - 16 = 184 on
    // the right.
    for (const auto& [align, middle] : {std::pair{Align::left, 16}, {Align::center, 100}, {Align::right, 184}}) {
        const Owned<Text> label = root.add_text(
            {.text = "HH\nHHHH", .font = kFont, .fontSize = 32, .width = 200, .height = 40, .align = align},
            corner_at(0, 0));
        const Bounds ink = lit_area(engine.screen_pixels());
        EXPECT_NEAR(ink.centre().x, middle, 2);
        // The second line does not fit into the height of 40 and is left out whole, not cut
        // through.
        EXPECT_LE(ink.yMax, 32);
    }
}

TEST_F(Texts, TellWhatTheLettersOfEachLineCover) {
    constexpr double kPixel = 2;  // Of rounding and of the pixels' filtering.
    const auto label = root.add_text(
        {.text = "Taco\n \nquesadilla", .font = kFont, .fontSize = 32, .width = 300, .align = Align::center},
        corner_at(50, 20));
    const std::vector<Bounds> lines = label->ink();
    ASSERT_EQ(lines.size(), 2u);  // A line of spaces has none.
    // The transform brings the box from the label's own coordinates to those of the screen.
    const Bounds taco = label->content_transform().apply(lines[0]);
    const Bounds both = taco.united(label->content_transform().apply(lines[1]));
    const Bounds lit = lit_area(engine.screen_pixels());
    for (const auto& [measured, drawn] :
         {std::pair{both.xMin, lit.xMin}, {both.yMin, lit.yMin}, {both.xMax, lit.xMax}, {both.yMax, lit.yMax}}) {
        EXPECT_NEAR(measured, drawn, kPixel);
    }
    // Each line has its own box: four letters against ten, though both are centred in the same
    // width.
    EXPECT_LT(taco.width(), both.width() / 2);
    EXPECT_NEAR(taco.centre().x, label->content_bounds().centre().x, kPixel);
    label->set_text("   ");
    EXPECT_TRUE(label->ink().empty());
}

TEST_F(Texts, AreAsSharpScaledUpAsSetLarge) {
    const auto drawn = [&](double size, double scale) {
        const Owned<Text> label =
            root.add_text({.text = "Taco", .font = kFont, .fontSize = size}, {.x = 200, .y = 99, .scale = scale});
        return engine.screen_pixels();
    };
    const Bitmap large = drawn(96, 1);
    // Keeps the comparison below from passing on two empty screens.
    EXPECT_GT(lit_area(large).width(), 150);
    // 12 * 8 = 96, so the letters must be rasterised at their size on the screen and not enlarged
    // from size 12.
    EXPECT_TRUE(drawn(12, 8).pixels == large.pixels);
}

TEST_F(Texts, SurviveTheAtlasFillingUpInMidFrame) {
    root.add_text({.text = "First", .font = kFont, .fontSize = 32, .emboss = Emboss{kGreen, kBlue}}, corner_at(0, 0));
    const Rows before = screen(100, 40);
    for (const char letter : {'w', 'g', 'b'}) {
        // The white letters and both emboss colours must be there first, or the comparison at the
        // end would prove little.
        EXPECT_TRUE(std::ranges::any_of(before, [&](const std::string& row) { return row.find(letter) != row.npos; }));
    }
    // Forty sizes of ten huge letters need far more room than the first label. They start at x =
    // 100, outside the part that is compared.
    for (int size = 280; size < 320; ++size) {
        root.add_text({.text = "ABCDEFGHIJ", .font = kFont, .fontSize = 1.0 * size}, corner_at(100, 0));
    }
    EXPECT_EQ(screen(100, 40), before);
    // The second frame shows that what the first one left in the atlas is still right for the
    // early label.
    EXPECT_EQ(screen(100, 40), before);
}

}  // namespace
}  // namespace pellvane::test
