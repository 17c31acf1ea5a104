#pragma once

#include <array>
#include <variant>

#include "engine/base/color.hpp"

namespace pellvane {

enum class BlendMode { normal, add, multiply, screen };

/// Effects on a picture. Their fields may be changed at any time, by a value tween for instance.
namespace filter {

/// A solid silhouette in the tint, widened by the steps, which are shares of the picture's size.
struct Outline {
    double step_x = 0.02;
    double step_y = 0.02;
};

/// Each row gives one of red, green, blue and alpha from the four of the pixel; `bias` is then added.
struct ColorMatrix {
    std::array<double, 16> coefficients{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::array<double, 4> bias{};
};

/// Two passes, across and then down. Radii are in the picture's pixels; 0 skips that pass.
struct Blur {
    double radius_x = 4;
    double radius_y = 4;
};

/// A colour matrix that feeds a blur.
struct Glow {
    ColorMatrix matrix;
    Blur blur;
};

}  // namespace filter

using Filter = std::variant<std::monostate, filter::Outline, filter::ColorMatrix, filter::Blur, filter::Glow>;

}  // namespace pellvane
