/*
 * Thins masks with an ordered dither or with blotches of random noise. For grain, Blotches fills
 * two noise lattices from one seeded generator and finds the level that cuts off the wanted share;
 * grained() then tests each pixel against it. The standard fixes the sequence mt19937 gives for a
 * seed, so equal grain and span give equal blotches. Dither depends on canvas position alone, so
 * it stays put when a part moves.
 */
#include "bake/picture/texture.hpp"

#include <random>

namespace pellvane::bake {
namespace {

/// Random values on a lattice, blended in between. A whole number of cells spans the canvas, so tiles join up.
class ValueNoise {
public:
    // The cell width is adjusted to fit: a span of 100 with cells of 30 gets 3 columns of 33.3.
    // columns_ must be declared first, as the other two members are computed from it.
    ValueNoise(std::mt19937& random, Point cell, int span)
        : columns_(std::max(1, static_cast<int>(std::nearbyint(span / cell.x)))),
          cell_{1. * span / columns_, cell.y},
          lattice_(rows * columns_) {
        for (float& value : lattice_) value = static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
    }

    double at(int x, int y) const {
        // Floor, not a plain cast, keeps the blend right below zero. With 3 columns over 100
        // pixels, x = -10 gives column -1, so left is 2 and right 0, blended at 0.7, just as for x
        // = 90.
        const double u = x / cell_.x, v = y / cell_.y, column = std::floor(u), row = std::floor(v);
        const int left = modulo(static_cast<int>(column), columns_), right = left + 1 == columns_ ? 0 : left + 1;
        const auto along = [&](double lattice_row) {
            const float* values = &lattice_[modulo(static_cast<int>(lattice_row), rows) * columns_];
            return values[left] + (values[right] - values[left]) * (u - column);
        };
        const double above = along(row);
        return above + (along(row + 1) - above) * (v - row);
    }

private:
    static constexpr int rows = 256;

    int columns_;
    Point cell_;
    std::vector<float> lattice_;
};

/// Two octaves of noise, cut at the level that leaves the wanted share.
class Blotches {
public:
    Blotches(const Grain& grain, int span)
        : random_(grain.seed),
          coarse_(random_, grain.cell, span),
          fine_(random_, grain.cell * .5, span),
          level_(level_for(grain)) {}

    bool covers(int x, int y) const { return noise(x, y) < level_; }

private:
    double noise(int x, int y) const { return coarse_.at(x, y) + fine_.at(x, y) / 2; }

    /// Samples the noise in its own space, so the blotches stay the same wherever their part moves.
    double level_for(const Grain& grain) const {
        constexpr int samples_across = 48;
        constexpr double cells_apart = 1.37;
        const Point pitch{std::max(1., grain.cell.x * cells_apart), std::max(1., grain.cell.y * cells_apart)};
        std::vector<double> samples;
        Box{0, 0, samples_across, samples_across}.each(
            [&](int x, int y) { samples.push_back(noise(snap(x * pitch.x), snap(y * pitch.y))); });
        // `share` must lie in 0 to 1 to stay within the samples. At .25 about 576 of the 2304
        // samples sort below the level.
        const auto level = samples.begin() + snap(grain.share * static_cast<double>(samples.size() - 1));
        std::ranges::nth_element(samples, level);
        return *level;
    }

    // The order of these members matters: both noises draw from random_, and level_for() samples
    // both.
    std::mt19937 random_;
    ValueNoise coarse_, fine_;
    double level_;
};

Mask grained(const Mask& mask, const Grain& grain, Offset origin, const Canvas& canvas) {
    const Blotches blotches(grain, canvas.bounds().width());
    // One pixel wider than the mask, so that a spot on its border can find company just outside.
    const Mask spots =
        mask_where(mask.box().grown(1), [&](int x, int y) { return blotches.covers(x - origin.x, y - origin.y); });
    return mask_where(mask.box(), [&](int x, int y) {
        const auto has_company = [&](Offset side) { return spots.at(x + side.x, y + side.y); };
        return mask.at(x, y) && spots.at(x, y) && std::ranges::any_of(sides, has_company);
    });
}

}  // namespace

double bayer(int x, int y) {
    static constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds between 1/32 and 31/32, so a dither of 0 passes nothing and
    // .5 passes 8 pixels in 16.
    return (order[y & 3][x & 3] + .5) / 16;
}

Mask textured(Mask mask, const Texture& texture, Offset origin, const Canvas& canvas) {
    if (mask.box().empty()) return mask;
    // Grain takes precedence: a texture with both ignores its dither.
    if (texture.grain) return grained(mask, *texture.grain, origin, canvas);
    if (texture.dither >= 1) return mask;
    return mask_where(mask.box(), [&](int x, int y) { return mask.at(x, y) && bayer(x, y) < texture.dither; });
}

}  // namespace pellvane::bake
