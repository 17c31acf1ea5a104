/*
 * Turns rows of letters into picture files and the drawn screen back into letters, so that tests
 * can state pictures as text. Both ways go through kPalette. Pictures are written into the
 * sandbox's own asset folder, from which the engine reads them by the path that picture returns.
 */
#include "render/canvas.hpp"

namespace pellvane::test {

namespace {

constexpr std::array<std::pair<char, Pixel>, 6> kPalette{{{'r', {255, 0, 0, 255}},
                                                          {'g', {0, 255, 0, 255}},
                                                          {'b', {0, 0, 255, 255}},
                                                          {'w', {255, 255, 255, 255}},
                                                          {'k', {0, 0, 0, 255}},
                                                          {'.', {}}}};

EngineOptions sized(EngineOptions options, Size size) {
    options.screen = size;
    return options;
}

}  // namespace

// Compares all four channels, so a half-transparent red is "?" and not "r". Black is folded into
// ".", because on the screen it stands for nothing drawn.
char letter_of(Pixel pixel) {
    const auto found = std::ranges::find(kPalette, pixel, &std::pair<char, Pixel>::second);
    return found == kPalette.end() ? '?' : found->first == 'k' ? '.' : found->first;
}

Bounds lit_area(const Bitmap& bitmap) {
    std::optional<Bounds> area;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            if ((pixel.r | pixel.g | pixel.b) == 0) continue;
            // Each pixel counts as a box of one by one, so a single lit pixel at 3, 5 gives 3, 5
            // to 4, 6. The first box starts the union, which keeps the origin out of it.
            const Bounds box = Bounds{0, 0, 1, 1}.moved({x, y});
            area = area.value_or(box).united(box);
        }
    }
    return area.value_or(Bounds{});
}

// The engine's options come from the sandbox, so sandbox must stay declared before engine.
Canvas::Canvas() : engine(sized(sandbox.options_with_own_assets(), kSize)) {
    // The fixed-width face, whose measures are round numbers.
    std::filesystem::copy_file(sandbox.options().asset_dir / "minipixel.ttf", sandbox.own_assets() / kFont);
}

// Needs at least one row, rows of equal length and only letters of kPalette. The first row sets
// the width, and the pixels are filled in reading order.
std::string Canvas::picture(const std::string& path, const Rows& rows) {
    Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    auto pixel = bitmap.pixels.begin();
    for (const std::string& row : rows) {
        for (const char letter : row)
            *pixel++ = std::ranges::find(kPalette, letter, &std::pair<char, Pixel>::first)->second;
    }
    return picture(path, bitmap);
}

std::string Canvas::picture(const std::string& path, const Bitmap& bitmap) {
    EXPECT_TRUE(save_bitmap(bitmap, sandbox.own_assets() / path));
    return path;
}

Canvas::Rows Canvas::screen(int width, int height) {
    const Bitmap shown = engine.screen_pixels();
    Rows rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) rows[y] += letter_of(shown.at(x, y));
    }
    return rows;
}

std::string Canvas::at(std::initializer_list<Point> points) {
    // One reading of the screen serves all the points. Coordinates are cut to whole pixels.
    const Bitmap shown = engine.screen_pixels();
    std::string letters;
    for (const Point point : points)
        letters += letter_of(shown.at(static_cast<int>(point.x), static_cast<int>(point.y)));
    return letters;
}

}  // namespace pellvane::test
