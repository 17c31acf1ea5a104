#pragma once

#include <optional>
#include <string_view>

#include "bake/picture/image.hpp"

namespace pellvane::bake {

inline constexpr int ramp_count = 13;

/// Every ramp runs from ink through five steps of its own to white.
inline constexpr int ink_step = 0, darkest_step = 1, lightest_step = 5, white_step = 6;

/// What a colour name does to a pixel.
struct Colour {
    enum class Action { paint, shift, cut };

    Action action = Action::paint;
    int ramp = 0;
    int step = 0;  ///< For a shift, how many steps lighter.
};

std::optional<int> find_ramp(std::string_view name);

/// Knows "green4" and its like, "ink", "white", "cut", "dark", "dark2", "light" and "light2".
std::optional<Colour> find_colour(std::string_view name);

Rgba palette_colour(int ramp, int step);

}  // namespace pellvane::bake
