#pragma once

#include <string>

#include "bake/picture/plane.hpp"

namespace pellvane::bake {

/// Not premultiplied.
struct Rgba {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    static constexpr Rgba opaque(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
    }

    bool operator==(const Rgba&) const = default;
    explicit operator bool() const { return alpha != 0; }
};

using Image = Plane<Rgba>;

/// Makes each pixel a square of `zoom` pixels, and keeps the `box` of the result.
Image enlarge(const Image& image, int zoom, const Box& box);

std::string encode_png(const Image& image);
std::string encode_jpeg(const Image& image);

/// The pixels as squares of a vector picture one unit to the pixel, which stays crisp at any size.
std::string encode_svg(const Image& image);

}  // namespace pellvane::bake
