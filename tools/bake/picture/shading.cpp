#include "bake/picture/shading.hpp"

namespace pellvane::bake {
namespace {

constexpr struct { double x = -.48, y = -.66, z = .58; } light;

/// How squarely the surface must face the light to rise from one band to the next.
constexpr std::array band_edges{-.12, .36, .90};
constexpr int darkest_band = -2, lightest_band = 1;

/// A balloon lower than this is too small to carry the darkest band.
constexpr double least_deep_height = 6.3246;

/// Solves laplacian(u) = -4 inside the mask by red-black over-relaxation; the root of u is a dome over any outline.
Plane<double> inflate(const Mask& mask) {
    const Box box = mask.box(), padded = box.grown(1);
    const int size = std::min(padded.width(), padded.height());
    const double relaxation = 2 / (1 + 4. / size);
    Plane<double> u(padded);
    for (int sweep = 0; sweep < 4 * size; ++sweep)
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left + (sweep + y - box.top) % 2; x < box.right; x += 2) {
                if (!mask.at(x, y)) continue;
                const double target = (u(x, y - 1) + u(x, y + 1) + u(x - 1, y) + u(x + 1, y)) / 4 + 1;
                u(x, y) += (target - u(x, y)) * relaxation;
            }
    box.each([&](int x, int y) { u(x, y) = std::sqrt(std::max(u(x, y), 0.)); });
    return u;
}

int band_at(const Plane<double>& height, int x, int y) {
    const double dx = (height.at(x + 1, y) - height.at(x - 1, y)) / 2,
                 dy = (height.at(x, y + 1) - height.at(x, y - 1)) / 2;
    const double facing = (light.z - dx * light.x - dy * light.y) / std::sqrt(dx * dx + dy * dy + 1);
    return darkest_band + static_cast<int>(std::ranges::upper_bound(band_edges, facing) - band_edges.begin());
}

/// A pixel that matches none of its neighbours takes the darkest of their bands.
int settled_band(const Shades& bands, const Mask& mask, int x, int y) {
    int darkest = lightest_band;
    for (const Offset side : sides) {
        if (!mask.at(x + side.x, y + side.y)) continue;
        const int neighbour = bands.at(x + side.x, y + side.y);
        if (neighbour == bands.at(x, y)) return neighbour;
        darkest = std::min(darkest, neighbour);
    }
    return darkest;
}

template <class Shade>
Shades shades_of(const Box& box, Shade shade) {
    Shades shades(box);
    box.each([&](int x, int y) { shades(x, y) = static_cast<std::int8_t>(shade(x, y)); });
    return shades;
}

}  // namespace

Shades round_shading(const Mask& mask) {
    const Box box = mask.extent();
    const Plane<double> height = inflate(mask.cropped(box));
    double summit = 0;
    box.each([&](int x, int y) { summit = std::max(summit, height.at(x, y)); });
    const int darkest = summit < least_deep_height ? darkest_band + 1 : darkest_band;
    const Shades bands = shades_of(box, [&](int x, int y) { return std::max(darkest, band_at(height, x, y)); });
    return shades_of(box, [&](int x, int y) { return settled_band(bands, mask, x, y); });
}

Shades bevel_shading(const Mask& mask, const Canvas& canvas) {
    const auto open = [&](int x, int y) { return !mask.at(canvas.fold(x), y); };
    return shades_of(mask.box(), [&](int x, int y) {
        const bool lit = open(x, y - 1) || open(x - 1, y), shaded = open(x, y + 1) || open(x + 1, y);
        return lit - shaded;
    });
}

}  // namespace pellvane::bake
