#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/geometry.hpp"

namespace pellvane {

/// Colour premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in main memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap(int across, int down, Pixel fill = {})
        : width(across), height(down), pixels(static_cast<std::size_t>(across) * down, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The size of a PNG or JPEG picture, from its header alone.
std::optional<Size> measure_picture(const std::filesystem::path& file);
std::optional<Bitmap> load_bitmap(const std::filesystem::path& file);
/// Writes JPEG for the endings ".jpg" and ".jpeg", otherwise PNG. The channels are written as they are.
bool save_bitmap(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace pellvane
