#pragma once

#include "core/environment.hpp"

namespace pellvane::frontend {

/// The middle of a row of the options, counted from 0 under the shutter's logo.
inline double options_row_y(const Environment& env, int row) {
    constexpr double kLowScreen = 700;
    constexpr double kLowScreenRise = 42;
    const double first = env.has_mouse() ? 300 : 254;
    const double pitch = env.has_mouse() ? 72 : 84;
    return first + row * pitch - (env.H <= kLowScreen ? kLowScreenRise : 0);
}

/// The middle of the sliders, and on desktops of the buttons under them.
inline double options_right_column(const Environment& env) {
    return env.XC + (env.has_mouse() ? 220 : 290);
}

}  // namespace pellvane::frontend
