/*
 * Describes a colour as four doubles, opaque white by default, that can be built at compile time.
 */
#pragma once

namespace pellvane {

/// Components from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    // Only the colour channels are scaled, 51 becoming 0.2; `alpha` already runs from 0 to 1.
    static constexpr Color bytes(int red, int green, int blue, double alpha = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace pellvane
