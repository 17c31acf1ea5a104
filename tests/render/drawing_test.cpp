/*
 * Draws small scenes and compares the pixels that come out, along with the number of draw calls
 * and the errors logged. The scenes are made of pictures, shapes, masks, clips, filters and
 * snapshots, some of them within transformed groups. Reading the screen also draws it, which is
 * why facts learnt in drawing, such as shown_part, change only after a call of screen_pixels.
 * Expected values are exact where the geometry falls on whole pixels and have a margin elsewhere.
 */
#include "engine/platform/screen.hpp"
#include "engine/render/coverage.hpp"
#include "render/canvas.hpp"

namespace pellvane::test {
namespace {

using Drawing = Canvas;

// The frame is a column one wide and two high at x = 1 of the sheet. It was trimmed from a box of
// 5 by 4, in which it sits at 2, 1.
constexpr const char* kAtlas = R"({"frames": [
    {"name": "dot", "x": 1, "y": 0, "width": 1, "height": 2, "sourceX": 2, "sourceY": 1, "sourceWidth": 5, "sourceHeight": 4}]})";

/// Clear above, then a translucent slope, then opaque green.
Bitmap hillside() {
    Bitmap bitmap(300, 260);
    for (int y = 50; y < bitmap.height; ++y) {
        // The slope widens by five pixels a row, from 5 at y = 50 to the full 300 at y = 109. The
        // rows from 110 down are opaque.
        for (int x = 0; x < std::min(bitmap.width, (y - 49) * 5); ++x)
            bitmap.at(x, y) = {0, 255, 0, std::uint8_t(y < 110 ? 128 : 255)};
    }
    return bitmap;
}

TEST_F(Drawing, PicturesKeepTheirPixelsWhenMirroredTurnedOrOnAHalfPixel) {
    const auto arrow = root.add_picture(picture("arrow.png", {"rgb", "w.."}), corner_at(0, 0));
    EXPECT_EQ(screen(4, 3), (Rows{"rgb.", "w...", "...."}));
    arrow->place({.x = 0.5, .y = 0.5});
    EXPECT_EQ(screen(4, 3), (Rows{"rgb.", "w...", "...."}));
    // The anchor is the left edge, so mirroring folds the picture to the left of x. At x = 3 it
    // again covers the columns 0 to 2.
    arrow->place({.x = 3, .y = 0, .xScale = -1});
    EXPECT_EQ(screen(4, 3), (Rows{"bgr.", "..w.", "...."}));
    // A quarter turn about the top left corner sends the top row down and the second row to its
    // left. With x = 2 the picture fills columns 0 and 1, and "rgb" reads downwards in column 1.
    arrow->place({.x = 2, .xScale = 1, .rotation = 90});
    EXPECT_EQ(screen(4, 3), (Rows{"wr..", ".g..", ".b.."}));
}

TEST_F(Drawing, ATrimmedFrameShowsInPlaceAndItsOutlineIgnoresItsNeighbours) {
    sandbox.write_asset("sheet.json", kAtlas);
    const AnimationRecord record{picture("sheet.png", {"brb", "brb"})};
    const auto outline = root.add_frame(record, "dot", corner_at(0, 0));
    // The plain copy lies above the one that gets the outline, so it keeps the middle red.
    root.add_frame(record, "dot", corner_at(0, 0));
    EXPECT_EQ(screen(5, 4), (Rows{".....", "..r..", "..r..", "....."}));
    // The steps are fractions of the untrimmed box of 5 by 4, so each is one pixel. The blue
    // columns beside the frame in the sheet must not be sampled as part of its shape.
    outline->effect = filter::Outline{.step_x = 1.0 / 5, .step_y = 1.0 / 4};
    outline->fill = kGreen;
    EXPECT_EQ(screen(5, 4), (Rows{"..g..", ".grg.", ".grg.", "..g.."}));
}

TEST_F(Drawing, AbuttingTilesLeaveNoSeamAtAnyScale) {
    sandbox.write_asset("tiles.json", R"({"frames": [{"name": "tile", "x": 1, "y": 0, "width": 3, "height": 1}]})");
    // The tile is the green middle, with red on both sides. Sampling past its edge would show red,
    // and a gap would show black, so either breaks the row of "g".
    const AnimationRecord record{picture("tiles.png", {"rgggr"})};
    const auto strip = root.add_group();
    // The tiles reach from -3 to 420 before scaling, enough to cover 400 pixels at scale 1 and at
    // offsets of up to 31/64 to the left.
    for (int i = -1; i < 140; ++i) strip->add_frame(record, "tile", corner_at(3 * i, 0));
    for (int i = 0; i < 32; ++i) {
        strip->place({.x = -i / 64.0, .xScale = 1 + i * 0.173});
        ASSERT_EQ(screen(400, 1)[0], std::string(400, 'g')) << i;
    }
}

TEST_F(Drawing, SkippingClearPartsAndNotBlendingOpaqueOnesChangesNoPixel) {
    const Bitmap hill = hillside();
    double drawn = 0, unblended = 0;
    Coverage coverage(hill);
    for (const Patch& band : coverage.silhouette({0, 0, 300, 260}).bands) {
        (band.opaque ? unblended : drawn) += band.area.width() * band.area.height();
    }
    // The hill has 150 opaque rows, or 45000 pixels, of which at least 39000 must be found. The
    // slope has 9150 translucent pixels, and the blended bands may take up to 15000 to cover them.
    EXPECT_GE(unblended, 300 * 130);
    EXPECT_LE(drawn, 300 * 50);

    engine.display.background = kRed;
    const auto shown = root.add_picture(picture("hill.png", hill), corner_at(0, 0));
    const Bitmap result = engine.screen_pixels();
    for (int y = 0; y < hill.height; ++y) {
        for (int x = 0; x < hill.width; ++x) {
            const std::uint8_t alpha = hill.at(x, y).a;
            // One formula serves all three parts over the red background: alpha 0 leaves 255, 0,
            // alpha 128 gives 127, 128, and alpha 255 gives 0, 255.
            ASSERT_EQ(result.at(x, y), (Pixel{std::uint8_t(255 - alpha), alpha, 0, 255})) << x << ", " << y;
        }
    }
    shown->alpha = 0.5;
    // This pixel is opaque in the picture, but with the object at half alpha it has to be blended
    // after all.
    EXPECT_NEAR(engine.screen_pixels().at(10, 250).r, 127, 1);
}

TEST_F(Drawing, APictureTellsWhatItCoversOnceDrawn) {
    const auto shown = root.add_picture(
        picture("framed.png", {"........", "........", "..rrrr..", "..rrrr..", "........", "........"}),
        {.x = 100, .y = 100});
    shown->set_size({80, 60});
    EXPECT_EQ(shown->shown_part(), (Bounds{-40, -30, 40, 30}));  // Not yet read.
    engine.screen_pixels();
    // Each pixel is drawn 10 by 10. The red columns 2 to 5 reach from 2 * 10 - 40 = -20 to 6 * 10
    // - 40 = 20, and rows 2 and 3 from -10 to 10.
    EXPECT_EQ(shown->shown_part(), (Bounds{-20, -10, 20, 10}));
    const auto clear = root.add_picture(picture("clear.png", {"..", ".."}));
    engine.screen_pixels();
    EXPECT_EQ(clear->shown_part(), std::nullopt);
}

TEST_F(Drawing, OneSheetIsOneCallEvenAcrossContainersAndWhatIsOffScreenIsNotLoaded) {
    const std::string dot = picture("dot.png", {"r"});
    // Each dot sits in its own clipping container at its own angle, so neither the clip nor the
    // turn may end a batch.
    for (int i = 0; i < 100; ++i)
        root.add_container({4, 4}, {.x = 3 * i, .y = 9, .rotation = i})->add_picture(dot, {.scale = 9});
    root.add_picture(picture("far.png", {"g"}), {.x = -50});
    // Reading this file would now log an error, so an empty log shows that the picture off the
    // screen was never loaded.
    std::filesystem::remove(sandbox.own_assets() / "far.png");
    engine.draw();
    EXPECT_EQ(engine.screen().draw_calls(), 1);
    EXPECT_EQ(engine.log.error_count(), 0);
}

TEST_F(Drawing, WhatCoversNothingSinceJoinsAnEarlierCallOfItsKind) {
    using Shown = std::pair<std::string, long>;  // The top row, and the calls that drew it.
    const auto shown = [this] {
        // The count of calls runs on from frame to frame, so only the difference belongs to this
        // frame.
        const long before = engine.screen().draw_calls();
        const std::string row = screen(6, 1)[0];
        return Shown{row, engine.screen().draw_calls() - before};
    };
    const std::string red = picture("red.png", {"r"}), green = picture("green.png", {"g"});
    for (int i = 0; i < 6; ++i) root.add_picture(i % 2 ? green : red, corner_at(i, 0));
    // No picture overlaps another, so the three reds can share one call and the three greens the
    // next.
    EXPECT_EQ(shown(), Shown("rgrgrg", 2));
    root.add_picture(green, corner_at(0, 0));
    // The new green lies on a red. The green call comes after the red one, so it can still take
    // it.
    EXPECT_EQ(shown(), Shown("ggrgrg", 2));
    root.add_picture(red, corner_at(0, 0));
    // This red must come above the green just added, so it cannot join the first red call and
    // needs a third.
    EXPECT_EQ(shown(), Shown("rgrgrg", 3));

    // Tiles side by side are blended in one call and copied in another, however many there are.
    root.remove_children();
    const std::string hill = picture("hill.png", hillside());
    for (int i = 0; i < 2; ++i) root.add_picture(hill, corner_at(300 * i, 0));
    EXPECT_EQ(shown().second, 2);
}

TEST_F(Drawing, TintAlphaAndBlendModeComeDownFromGroups) {
    engine.display.background = kBlue;
    // The tints multiply to 1, 0, 0, so the rectangle is drawn as red at half alpha on blue.
    // Multiplying red by blue gives black, and half of that leaves 127 of the blue.
    const auto group = root.add_group({.alpha = 0.5, .fill = Color{1, 1, 0}});
    group->add_rect({20, 20}, {.fill = Color{1, 0, 1}});
    const std::pair<BlendMode, Pixel> cases[]{{BlendMode::normal, {128, 0, 127, 255}},
                                              {BlendMode::add, {128, 0, 255, 255}},
                                              {BlendMode::multiply, {0, 0, 127, 255}},
                                              {BlendMode::screen, {128, 0, 255, 255}}};
    for (const auto& [mode, expected] : cases) {
        group->blendMode = mode;
        EXPECT_EQ(engine.screen_pixels().at(5, 5), expected);
    }
}

TEST_F(Drawing, ContainersClipWhenNestedScaledAndTurned) {
    const auto outer = root.add_container({50, 50}, {.x = 100, .y = 100, .scale = 2, .rotation = 45});
    outer->add_rect({900, 900}, {.fill = kRed});
    outer->add_container({10, 900})->add_rect({900, 900}, {.fill = kGreen});
    root.add_rect({4, 4}, {.x = 300, .y = 100, .fill = kBlue});
    // The outer box is a diamond reaching 70.7 from its middle along the axes and 50 along the
    // diagonals, so 165, 100 is inside and 175, 100 and 140, 140 are not. The inner strip is 20
    // wide and runs up to the right, ending at the outer edge between 130, 70 and 140, 60. The
    // last point shows that clipping ends with the container.
    EXPECT_EQ(at({{165, 100}, {175, 100}, {140, 140}, {100, 100}, {130, 70}, {140, 60}, {300, 100}}), "r..gg.b");
}

TEST_F(Drawing, MasksFollowTheirObjectAndMultiply) {
    const auto group = root.add_group({.x = 2, .y = 1});
    const auto sheet = group->add_rect({50, 50}, {.fill = kRed});
    sheet->set_mask(picture("inner.png", {"wkww", "w.ww"}));
    // The mask is centred on its object at 2, 1 and covers columns 0 to 3 and rows 0 and 1. Black
    // and clear parts hide alike, as does all outside it.
    EXPECT_EQ(screen(6, 3), (Rows{"r.rr..", "r.rr..", "......"}));
    sheet->mask->x = 1;
    group->set_mask(picture("outer.png", {"wwww", "wwwk"}));
    // The inner mask has moved to columns 1 to 4. The outer one cuts off column 4, and its black
    // corner hides column 3 in the second row.
    EXPECT_EQ(screen(6, 3), (Rows{".r.r..", ".r....", "......"}));
}

TEST_F(Drawing, ASnapshotChangesOnlyOnRequestAndItsCornersMoveInPerspective) {
    const auto snapshot = root.add<Snapshot>(Size{100, 100});
    snapshot->place({.x = 100, .y = 100});
    const auto top = snapshot->group().add_rect({900, 50}, {.y = -25, .fill = kRed});
    snapshot->group().add_rect({900, 50}, {.y = 25, .fill = kGreen});
    EXPECT_EQ(at({{55, 55}, {145, 145}, {45, 55}}), "rg.");
    top->fill = kBlue;
    // The old red stays until invalidate is called, because the snapshot shows its stored picture.
    EXPECT_EQ(at({{55, 55}}), "r");
    snapshot->invalidate();
    // The far edge is half as wide, so the middle lies a third of the way down.
    snapshot->corners = {Point{25, 0}, {}, {}, Point{-25, 0}};
    EXPECT_EQ(at({{55, 55}, {75, 81}, {125, 81}, {75, 85}, {125, 85}}), ".bbgg");
}

TEST_F(Drawing, ShapesAreFilledAndStroked) {
    root.add_polygon({{0, 0}, {60, 0}, {60, 60}, {30, 20}, {0, 60}}, {.x = 30, .y = 30, .fill = kRed});
    // The outline is concave: its notch rises from the bottom to 30, 20, so 30, 40 lies outside.
    EXPECT_EQ(at({{30, 10}, {5, 45}, {55, 45}, {30, 40}}), "rrr.");
    root.add_rounded_rect({60, 60}, 20, {.x = 130, .y = 40, .fill = colors::clear})->set_stroke(kGreen, 4);
    // The stroke is centred on the edge at y = 10 and so covers 8 to 11. The point 101, 11 is in
    // the corner that the rounding cuts away.
    EXPECT_EQ(at({{130, 40}, {130, 8}, {130, 11}, {130, 12}, {101, 11}}), ".gg..");
    root.add_line({{200, 10}, {240, 10}, {240, 50}}, {.fill = kBlue})->strokeWidth = 6;
    root.add_circle(20, {.x = 300, .y = 30});
    // The join at 240, 10 is filled out to its outer corner, the line does not reach beyond its
    // start at 200, and the space between its arms stays empty.
    EXPECT_EQ(at({{242, 8}, {220, 30}, {198, 10}, {318, 30}, {316, 46}}), "b..w.");
}

TEST_F(Drawing, FiltersRecolourAndBlurInBothDirections) {
    // Each four numbers make one output channel from the four input channels, so the 1 in the
    // second four turns red into green. The last keeps alpha.
    const filter::ColorMatrix red_to_green{{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    const Rows dot{".......", ".......", "..rrr..", "..rrr..", "..rrr..", ".......", "......."};
    const auto shown = root.add_picture(picture("dot.png", dot), corner_at(0, 0));
    shown->effect = red_to_green;
    EXPECT_EQ(screen(7, 3)[2], "..ggg..");
    shown->effect = filter::Glow{red_to_green, {.radius_x = 1, .radius_y = 2}};
    const Bitmap glow = engine.screen_pixels();
    // The dot covers 2 to 5 both ways. A radius of 1 widens it to 1-6 across, and a radius of 2 to
    // 0-7 down.
    EXPECT_EQ(lit_area(glow), (Bounds{1, 0, 6, 7}));
    EXPECT_EQ(glow.at(3, 3).r, 0);
}

TEST_F(Drawing, ACaptureHoldsTheWholeObjectAndNothingElse) {
    const auto card = root.add_group({.x = -500})->add_group({.scale = 2});
    card->add_picture(picture("card.png", {"r.", ".g"}), {.scale = 8});
    root.add_rect({2000, 2000}, {.fill = kBlue});
    for (const char* name : {"card.png", "card.jpg"}) {
        ASSERT_TRUE(engine.capture(*card, sandbox.saves() / name, 2));
        // Two pixels, times 8 for the picture, 2 for the card and 2 for the capture, make 64. The
        // group's place off the screen does not matter.
        EXPECT_EQ(measure_picture(sandbox.saves() / name), (Size{64, 64}));
    }
    const Bitmap saved = *load_bitmap(sandbox.saves() / "card.png");
    EXPECT_EQ((std::string{letter_of(saved.at(0, 0)), letter_of(saved.at(63, 0)), letter_of(saved.at(63, 63))}), "r.g");
    EXPECT_FALSE(engine.capture_screen(sandbox.saves() / "nowhere" / "screen.png"));
}

TEST_F(Drawing, EachBadFileIsOneErrorAndTheRestIsDrawn) {
    sandbox.write_asset("noise.png", "not a picture");
    sandbox.write_asset("noise.ttf", "not a font");
    sandbox.write_asset("sheet.json", R"({"frames": [{"name": 3}]})");
    picture("sheet.png", {"r"});
    // Cut down to its first 60 bytes, the file can be found but not decoded.
    std::filesystem::resize_file(sandbox.own_assets() / picture("cut.png", hillside()), 60);
    // The second round asks for the same bad files again, and the counts below stay at one each,
    // so a failure is remembered.
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* path : {"absent.png", "noise.png", "cut.png", "../saves/x.png"}) root.add_picture(path);
        root.add_frame({"sheet.png"}, "any");
        root.add_text({.text = "Tacos", .font = "noise.ttf"});
        root.add_emitter(
            {.textureFileName = "spark.png", .maxParticles = 5, .particleLifespan = 1, .startParticleSize = 9});
        root.add_rect({4, 4}, {.fill = kRed})->set_mask("mask.png");
        engine.step();
        // The rectangle's mask is missing, and it is drawn unmasked.
        EXPECT_EQ(at({{0, 0}}), "r");
    }
    for (const char* path :
         {"absent.png", "noise.png", "cut.png", "x.png", "sheet.json", "noise.ttf", "spark.png", "mask.png"}) {
        EXPECT_EQ(sandbox.logged(path), 1) << path;
    }
    EXPECT_EQ(engine.log.error_count(), 8);
}

TEST_F(Drawing, OnlyPicturesThatNothingShowsAreReleased) {
    sandbox.write_asset("sheet.json", kAtlas);
    const auto shown = root.add_frame({picture("sheet.png", {"brb", "brb"})}, "dot");
    // Weak pointers watch the textures without counting as users. The frame of the idle picture
    // dies at the end of this statement, which leaves nothing that shows it.
    const std::weak_ptr<Texture> in_use = shown->frame().texture,
                                 idle = engine.assets.picture(picture("idle.png", {"r"})).texture;
    engine.assets.release_unused();
    EXPECT_TRUE(idle.expired());
    // Asking again gives the very same texture, so it was kept and not loaded anew.
    EXPECT_EQ(engine.assets.frame("sheet.png", "dot").texture, in_use.lock());
    shown->set_frame({});
    engine.assets.release_unused();
    EXPECT_TRUE(in_use.expired());
}

}  // namespace
}  // namespace pellvane::test
