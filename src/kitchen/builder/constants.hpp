#pragma once

#include <cstddef>

namespace pellvane::kitchen {

/// The most folded tacos that the counter holds at once.
inline constexpr std::size_t maxTacosOnCounter = 4;
/// The most trays that the shelves are meant to hold.
inline constexpr std::size_t maxBoxCount = 16;
/// Tortillas to a serving.
inline constexpr std::size_t tortillaStackCount = 1;

}  // namespace pellvane::kitchen
