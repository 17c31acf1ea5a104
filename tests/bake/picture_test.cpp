/*
 * Bakes small SVG sources and checks the pictures, file names, sheets and error messages that come
 * out. Most tests turn the painted pixels into a string of letters, rows parted by spaces, and
 * compare it with one written by hand, so a failure shows the picture itself. The fixture writes
 * each source to a file and runs the baker on it, while decode and render_svg read finished PNG
 * and SVG output back into images. Tests that need a second source file write it before they
 * paint.
 */
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <nlohmann/json.hpp>

#include "bake/picture/cairo_image.hpp"
#include "bake/picture/pictures.hpp"
#include "bake/picture/scanner.hpp"
#include "workshop.hpp"

namespace pellvane::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A red pixel is shown as its step, a blue one as a letter from "a" to "e", ink as "#" and nothing as ".".
char letter_for(Rgba pixel) {
    if (!pixel) return '.';
    for (int step = darkest_step; step <= lightest_step; ++step) {
        // Red is tried before blue at each step, and blue counts from "a" for step 1, so red4
        // gives "4" and blue4 gives "d".
        if (pixel == palette_colour(*find_ramp("red"), step)) return static_cast<char>('0' + step);
        if (pixel == palette_colour(*find_ramp("blue"), step)) return static_cast<char>('a' + step - 1);
    }
    // A colour outside both ramps and ink becomes "?", which no expected sketch contains, so a
    // stray shade fails the comparison.
    return pixel == palette_colour(0, ink_step) ? '#' : '?';
}

std::string sketch(const Image& image) {
    std::string rows;
    image.box().each([&](int x, int y) {
        // The break depends on the image starting at column 0 and on its pixels being visited row
        // by row.
        if (x == 0 && y > 0) rows += ' ';
        rows += letter_for(image.at(x, y));
    });
    return rows;
}

Image decode(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    // Reading the header fills in the file's own format, so RGBA must be asked for after that call
    // and before the pixels are read. The row stride of 0 passed below means rows packed without
    // gaps, as four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(Box{0, 0, static_cast<int>(png.width), static_cast<int>(png.height)});
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, &image(0, 0), 0, nullptr));
    return image;
}

/// A vector picture drawn `zoom` times its own size, its colours no longer premultiplied.
Image render_svg(const std::string& bytes, int width, int height, int zoom) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr),
        g_object_unref);
    EXPECT_TRUE(handle);
    const CairoImage canvas(CAIRO_FORMAT_ARGB32, width * zoom, height * zoom);
    const RsvgRectangle viewport{0, 0, double(width * zoom), double(height * zoom)};
    EXPECT_TRUE(rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, nullptr));
    Image image(Box{0, 0, width * zoom, height * zoom});
    image.box().each([&](int x, int y) {
        // Cairo keeps a pixel as one 32-bit number in the machine's byte order, with alpha in the
        // top eight bits, so shifts work where reading single bytes would depend on the machine.
        const std::uint32_t argb = canvas.row<std::uint32_t>(y)[x];
        const int alpha = argb >> 24;
        const auto channel = [&](int shift) {
            // Undoes the premultiplying, rounded to nearest: a stored 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 is taken apart to avoid dividing by zero.
            return std::uint8_t(alpha ? ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha : 0);
        };
        image(x, y) = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
    });
    return image;
}

// Each source goes to "test.svg", the name that the error messages are then expected to carry.
// Sprites are painted without an outline unless a test passes other attributes, so that small
// shapes keep just their own pixels.
class Pictures : public Workshop {
protected:
    Outputs bake(const std::string& svg) { return bake_pictures(write("test.svg", svg), workers); }

    /// Every frame of a sprite, at one pixel to the unit.
    std::vector<Image> paint(int width, int height, const std::string& body,
                             const std::string& attributes = R"(outline="none")") {
        const Drawing drawing(write("test.svg", fmt::format(R"(<svg width="{}" height="{}" zoom="1" {}>{}</svg>)",
                                                            width, height, attributes, body)));
        std::vector<Image> images;
        for (const Picture& picture : paint_frames(plan_frames(drawing), workers)) images.push_back(picture.image);
        return images;
    }

    std::vector<std::string> sketches(int width, int height, const std::string& body) {
        std::vector<std::string> frames;
        for (const Image& image : paint(width, height, body)) frames.push_back(sketch(image));
        return frames;
    }

    std::string error_of(const std::string& svg) {
        try {
            bake(svg);
        } catch (const SourceError& error) {
            return error.what();
        }
        // Matches none of the expected reasons, so a mistake that goes unnoticed fails its test.
        // An exception of another type is not caught here and fails the test as well.
        return "no error";
    }
};

// Among the cases, "dark2" takes red3 down to 1 but paints nothing where nothing was, and "cut"
// clears what lies under it. A tone of 1 lifts green2 to red3 through the swap, yet green5 stays
// at 5, the lightest step. A dither of 1 on an element overrides the .5 of its group.
TEST_F(Pictures, PaintsTheVocabulary) {
    // Larger than the 4 by 4 canvases it is used on, so it fills them to every edge.
    const std::string ground = R"(<rect width="5" height="5" fill="blue4"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {R"(<rect class="bevel" width="3" height="3" fill="red3"/>)", "443 432 322"},
        {R"(<path d="M0 0l2 2" stroke="red3"/>)", "3.. .3. ..3"},
        {R"(<rect width="3" height="1" fill="red3"/><rect width="1" height="1" fill="cut"/>
            <rect x="2" width="2" height="1" fill="dark2"/>)",
         ".31."},
        {R"(<g tone="1" swap="green:red"><grid key="a:green2 b:green5">ab#.</grid></g>)", "35#."},
        {R"(<rect x="1" width="2" height="1" fill="red3"/><g class="in"><rect x="2" width="2" height="1" fill="blue2"/></g>)",
         ".3b."},
        {R"(<defs><rect id="dot" width="1" height="1"/></defs><use href="#dot" x="1" count="2" step="2 0" fill="red4"/>)",
         ".4.4."},
        {R"(<rect width="4" height="2" fill="red3" dither=".5"/>)", "3.3. .3.3"},
        {R"(<defs><rect id="bar" width="4" height="1"/></defs><g dither=".5"><use href="#bar" fill="red3"/>
            <use href="#bar" y="1" fill="red4" dither="1"/></g>)",
         "3.3. 4444"},
        {ground + R"(<rect class="flat" x="1" y="1" width="1" height="1" fill="red4"/>)", "d1dd 141d d1dd dccd"},
        {ground + R"(<rect class="flat soft" x="1" y="1" width="1" height="1" fill="red4"/>)", "d2dd 242d d2dd dddd"},
        {ground + R"(<rect class="flat noline" x="1" y="1" width="1" height="1" fill="red4"/>)", "dddd d4dd dddd dddd"},
        {ground + R"(<rect class="flat" pivot="1 0" weld="1.2" x="1" y="1" width="1" height="1" fill="red4"/>)",
         "dddd 141d d1dd dccd"},
    };
    for (const auto& [body, expected] : cases) {
        // The expected sketch also sets the canvas size: "443 432 322" is painted 3 wide and 3
        // high.
        const auto rows = split_words(expected);
        EXPECT_THAT(sketches(std::ssize(rows[0]), std::ssize(rows), body), ElementsAre(expected)) << body;
    }
}

TEST_F(Pictures, RoundPartsAreLitFromTheUpperLeft) {
    // The four points run from the upper left of the ball to its lower right, each one step darker
    // than the last, from 5 to 2 on a red4 fill.
    const Image ball = paint(24, 24, R"(<circle class="round" cx="12" cy="12" r="11" fill="red4"/>)").front();
    EXPECT_EQ((std::string{letter_for(ball.at(8, 7)), letter_for(ball.at(13, 13)), letter_for(ball.at(15, 16)),
                           letter_for(ball.at(19, 19))}),
              "5432");
}

TEST_F(Pictures, PathShorthandsDrawWhatTheyStandFor) {
    // Each pair draws one shape in two ways. In the first, "8-0" is two numbers, and the pair
    // after a move is a line, so the path runs from 2,2 to 10,2, then 10,10 and 2,10. In "0110 0"
    // the two arc flags are written together: 0, 1, then 10 and 0. The arc of radius 1 must grow
    // to 5 to span its ends.
    const std::pair<std::string, std::string> cases[] = {
        {R"(path d="m2,2 8-0v8H2z")", R"(rect x="2" y="2" width="8" height="8")"},
        {R"(path d="M1 6a5 5 0 0110 0A1 1 0 0 1 1 6")", R"(circle cx="6" cy="6" r="5")"},
        {R"(path d="M6 6V1a5 5 0 1 0 5 5z")", R"(path d="M6 6h5A5 5 0 0 1 1 6a5 5 0 0 1 5-5z")"},
        {R"(path d="M0 6q3-9 6 0t6 0")", R"(path d="M0 6C2 0 4 0 6 6s4 6 6 0")"},
        {R"(polygon points="1,1 11,1 1,9")", R"x(path d="M0 0h-5v0L0 4z" transform="translate(1 1) scale(-2 2)")x"},
    };
    for (const auto& [one, other] : cases) {
        const auto drawn = sketches(12, 12, "<" + one + R"( fill="red3"/>)");
        // Without this, two drawings that both came out empty would count as equal.
        EXPECT_THAT(drawn.front(), HasSubstr("3333")) << one;
        EXPECT_EQ(drawn, sketches(12, 12, "<" + other + R"( fill="red3"/>)")) << one;
    }
}

TEST_F(Pictures, OutlineIsOwnColourWhereLitAndFollowsAWrap) {
    const std::string dot = R"(<rect x="2" y="1" width="2" height="1" fill="red4"/>)";
    // The empty attributes leave the outline on: red1 above and to the left of the dot, ink to the
    // right and below.
    EXPECT_EQ(sketch(paint(5, 3, dot, "").front()), "..11. .144# ..##.");
    // The dot covers columns 2 and 3, and column 3 wraps round to 0. Column 1 then lies right of
    // one pixel and left of the other, and ink wins.
    EXPECT_EQ(sketch(paint(3, 3, dot, R"(wrap="x")").front()), "1.1 4#4 #.#");
}

TEST_F(Pictures, GrainCoversItsShare) {
    const std::string rows =
        sketches(200, 200, R"(<rect width="200" height="200" fill="red3" grain="6 3 .25"/>)").front();
    // Of the 40000 pixels, 8400 to 11600 may be painted.
    EXPECT_NEAR(std::ranges::count(rows, '3') / 40000., .25, .04);
}

TEST_F(Pictures, AnimationsMoveLagSwapAndStandOnTheFloor) {
    // The second leg copies the first one row lower and a step darker, so it shows as "2" and the
    // two can be told apart.
    const std::string legs =
        R"(<rect id="leg" width="1" height="1" fill="red3"/><use href="#leg" y="1" lag="1" tone="-1"/>)";
    // With a lag of 1 the copy stands in frame 0 where the leg stands in frame 1, and in the last
    // frame it comes round to the first position.
    EXPECT_THAT(sketches(3, 2, legs + R"(<anim frames="3"><key part="leg" x="0 1 2"/></anim>)"),
                ElementsAre("3.. .2.", ".3. ..2", "..3 2.."));
    // The legs fill rows 0 and 1, so standing on a floor of 3 moves them down by one. The key
    // names no part, and its swap reaches both legs.
    EXPECT_THAT(sketches(1, 4, legs + R"(<anim floor="3"><key swap="red:blue"/></anim>)"), ElementsAre(". c b ."));
    // A quarter turn about 1,1 is clockwise on screen: the arm that lay along row 1 to the right
    // now hangs down column 0.
    EXPECT_THAT(sketches(3, 3, R"(<rect id="arm" pivot="1 1" x="1" y="1" width="2" height="1" fill="red3"/>
                                  <anim frames="2"><key part="arm" rot="0 90"/></anim>)"),
                ElementsAre("... .33 ...", "... 3.. 3.."));
}

TEST_F(Pictures, BorrowedElementsResolveIdsInTheirOwnFile) {
    write(
        "kit/parts.svg",
        R"(<svg><defs><rect id="dot" width="1" height="1" fill="blue2"/><use id="pair" href="#dot" count="2" step="1 0"/></defs></svg>)");
    // Both files have an id "dot". The borrowed pair must use the blue one beside it, while the
    // red one here is still drawn in its own place.
    EXPECT_THAT(
        sketches(3, 1, R"(<rect id="dot" x="2" width="1" height="1" fill="red3"/><use href="kit/parts.svg#pair"/>)"),
        ElementsAre("bb3"));
}

TEST_F(Pictures, FilesGetTheirNamesSizesAndFormats) {
    // The number in braces gives both the first value and the padding, hence 09 and then 10. The
    // "-" skips the middle frame of three, and the sprite without an "out" writes no file.
    const Outputs outputs = bake(R"(<svg>
        <svg id="odd" width="3" height="2" size="5 4" opacity=".5" outline="none" out="a.png b/a.jpg">
          <rect width="3" height="2" fill="red3"/>
          <anim frames="2" out="walk_{09}.png"/><anim frames="3" out="glad.png - sad.png"/>
        </svg>
        <svg id="unused" width="1" height="1"/></svg>)");
    std::vector<std::string> paths;
    for (const Output& output : outputs) paths.push_back(output.path);
    ASSERT_THAT(paths, ElementsAre("a.png", "b/a.jpg", "walk_09.png", "walk_10.png", "glad.png", "sad.png"));
    const Image image = decode(outputs[0].bytes);
    EXPECT_EQ(image.box(), (Box{0, 0, 5, 4}));
    // The last pixel of the enlarged picture is filled too, and half opacity, 127.5 of 255, is
    // rounded up.
    EXPECT_EQ(image.at(4, 3).alpha, 128);
    // A JPEG file begins with these two bytes.
    EXPECT_TRUE(outputs[1].bytes.starts_with("\xff\xd8"));
}

TEST_F(Pictures, AVectorFileShowsTheSamePixelsAtAnySize) {
    const Outputs outputs = bake(R"(<svg id="icon" width="4" height="3" zoom="1" outline="none" out="a.png a.svg">
        <grid>w#.w ##w. .#w#</grid></svg>)");
    ASSERT_EQ(outputs.size(), 2);
    const Image pixels = decode(outputs[0].bytes);
    for (const int zoom : {1, 3}) {
        const Image drawn = render_svg(outputs[1].bytes, 4, 3, zoom);
        drawn.box().each([&](int x, int y) {
            // Whole division maps each block of zoom by zoom pixels to one source pixel: at zoom
            // 3, column 7 and row 4 look up 2,1. The match is exact, so a blurred edge between
            // blocks would fail.
            const Rgba want = pixels.at(x / zoom, y / zoom), got = drawn.at(x, y);
            EXPECT_EQ(got, want) << x << "," << y << " at " << zoom;
        });
    }
}

TEST_F(Pictures, EveryFrameCanBeRebuiltFromItsSheet) {
    const Outputs outputs = bake(R"(<svg>
        <svg id="ball" width="20" height="20" sheet="x/atlas.png">
          <circle id="body" class="round" cx="8" cy="10" r="3" pivot="8 10" fill="red4"/>
          <anim frames="6" as="ball_{1}" out="ball_{1}.png"><key part="body" x="0 1 2" sy="1 2" show="1 1 1 0 1 1"/></anim>
        </svg>
        <svg id="still" width="4" height="4" sheet="x/atlas.png" out="still.png"><grid x="1" y="1">w#</grid></svg></svg>)");
    std::map<std::string, std::string> files;
    for (const Output& output : outputs) files[output.path] = output.bytes;
    const Image sheet = decode(files.at("x/atlas.png"));
    const auto atlas = nlohmann::json::parse(files.at("x/atlas.json"));
    EXPECT_EQ(sheet.box(), (Box{0, 0, atlas["sheetContentWidth"], atlas["sheetContentHeight"]}));
    // Six frames of the ball and the one still. The ball is hidden in one of its frames, which
    // must keep its entry all the same.
    ASSERT_EQ(atlas["frames"].size(), 7);
    EXPECT_EQ(atlas["frames"][0]["width"], 16) << "frames are trimmed";
    for (const auto& frame : atlas["frames"]) {
        const int x = frame["x"], y = frame["y"];
        Image piece = sheet.cropped(Box{0, 0, frame["width"], frame["height"]}.moved({x, y}));
        // Takes the piece from its place on the sheet to its place in the untrimmed frame: one
        // found at column 30 with a sourceX of 4 moves by -26. The crop that follows then restores
        // the full size, with the trimmed margin empty.
        piece.move({int(frame["sourceX"]) - x, int(frame["sourceY"]) - y});
        const Image rebuilt = piece.cropped({0, 0, frame["sourceWidth"], frame["sourceHeight"]});
        // The lookup works because each sprite's frame name is also the name of its PNG, without
        // the ending.
        EXPECT_EQ(sketch(rebuilt), sketch(decode(files.at(std::string(frame["name"]) + ".png")))) << frame;
    }
}

TEST_F(Pictures, MistakesAreReportedWithFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<rect fill="green6"/>)", R"(unknown colour "green6")"},
        {R"(<g swap="green:lime"/>)", R"(unknown ramp "lime")"},
        {R"(<blob/>)", "unknown element <blob>"},
        {R"(<g class="shiny"/>)", R"(unknown class "shiny")"},
        {R"(<use href="#gone"/>)", R"(unknown reference "#gone")"},
        {R"(<use href="gone.svg#a"/>)", R"(unknown reference "gone.svg#a")"},
        {R"(<use id="loop" href="#loop"/>)", "the element is drawn inside itself"},
        {R"(<g id="a"/><g id="a"/>)", R"(id "a" is already used on line 2)"},
        {R"(<path d="M1 1l2"/>)", "expected a number at the end"},
        {R"(<grid>## #</grid>)", R"(grid row "#" is not 2 wide)"},
        {R"(<grid>#q</grid>)", R"(grid letter "q" is not in its key)"},
        {R"(<text font-family="Serif">a</text>)", "font-family must be one of"},
        {R"(<anim><key part="tail"/></anim>)", R"(unknown part "tail")"},
        {R"(<anim frames="3" out="b.png c.png"/>)", "out lists 2 names for 3 frames"},
        {R"(<anim out="b.gif"/>)", R"("b.gif" is not a .png, a .jpg or an .svg)"},
        {R"(<svg id="b" width="4" height="4" size="6 8"/>)", "size 6 is not 7 to 8"},
        {R"(<svg id="b" width="4" height="4" out="b.png"><grid x="1" y="3">#</grid></svg>)",
         R"("b" is cut by its frame (bottom))"},
        {R"(<svg id="b" width="4" height="4" sheet="s.png"><anim frames="2" as="x x"/></svg>)",
         R"(the sheet already has a frame "x")"},
        {R"(<g a=1/>)", "malformed XML"},
    };
    for (const auto& [body, reason] : cases)
        EXPECT_THAT(error_of("<svg width='8' height='8' out='a.png'>\n" + body + "\n</svg>"),
                    HasSubstr("test.svg:2: " + reason));
    // One error carries both mistakes, so the baker must go on past the first to find the second.
    EXPECT_THAT(error_of("<svg>\n<one/>\n<two/></svg>"), AllOf(HasSubstr(":2: "), HasSubstr(":3: ")));
}

}  // namespace
}  // namespace pellvane::bake
