#pragma once

#include <gtest/gtest.h>

#include "engine/render/bitmap.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

/// An engine on a small canvas, with pictures made from rows of letters and the screen read back as the same.
///
/// The letters are r, g, b, w and k (black) for opaque colours and "." for clear; the screen shows black as ".", and
/// any other colour as "?".
class Canvas : public testing::Test {
protected:
    using Rows = std::vector<std::string>;

    static constexpr Size kSize{400, 300};
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
    static constexpr const char* kFont = "font.ttf";

    Canvas();

    /// Each gives the path back.
    std::string picture(const std::string& path, const Rows& rows);
    std::string picture(const std::string& path, const Bitmap& bitmap);

    /// The top left corner of the screen.
    Rows screen(int width, int height);
    /// The letters at these points.
    std::string at(std::initializer_list<Point> points);
    static Place corner_at(double x, double y) { return {.x = x, .y = y, .anchorX = 0, .anchorY = 0}; }

    Sandbox sandbox;
    Engine engine;
    Group& root = engine.display.root();
};

char letter_of(Pixel pixel);
/// The box around all that is not black.
Bounds lit_area(const Bitmap& bitmap);

}  // namespace pellvane::test
