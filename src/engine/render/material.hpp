#pragma once

#include <array>

#include "engine/display/paint.hpp"
#include "engine/render/bitmap.hpp"

namespace pellvane {

enum class Shading { solid, picture, glyph, outline, color_matrix, blur };

/// Masks within masks beyond this depth still clip to their rectangles.
inline constexpr int kMaxMasks = 3;

/// A mask as the shaders see it: a map from the target's pixels to its image's texture coordinates.
struct MaskLayer {
    unsigned image = 0;
    std::array<float, 6> to_image{};

    friend bool operator==(const MaskLayer&, const MaskLayer&) = default;
};

struct MaskStack {
    int count = 0;
    std::array<MaskLayer, kMaxMasks> layers{};

    friend bool operator==(const MaskStack& a, const MaskStack& b) {
        return a.count == b.count && (a.count == 0 || a.layers == b.layers);
    }
};

/// The settings of the filter shadings, in texture coordinates.
struct FilterInputs {
    std::array<float, 4> region{};  ///< Everything outside it reads as clear.
    std::array<float, 2> reach{};
    std::array<float, 16> matrix{};
    std::array<float, 4> bias{};

    friend bool operator==(const FilterInputs&, const FilterInputs&) = default;
};

/// Whether a shading reads the filter inputs.
constexpr bool is_filter(Shading shading) {
    return shading == Shading::outline || shading == Shading::color_matrix || shading == Shading::blur;
}

/// How polygons are filled. Consecutive polygons of one material are drawn in one call.
struct Material {
    Shading shading = Shading::solid;
    unsigned image = 0;
    BlendMode blend = BlendMode::normal;
    bool opaque = false;  ///< Replaces what is beneath instead of blending.

    friend bool operator==(const Material&, const Material&) = default;
};

/// A corner in the target's pixels. Its texture coordinates are (u / q, v / q), which lets all five numbers be
/// interpolated linearly even in perspective.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0, q = 1;
    Pixel color;
};

}  // namespace pellvane
