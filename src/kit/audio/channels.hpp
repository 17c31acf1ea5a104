#pragma once

#include <array>

// The audio channels that are spoken for. Effects on "any free channel" never land on them.
namespace pellvane::channels {

inline constexpr int kMusicCount = 7;  ///< Channels 1 to 7.
inline constexpr std::array kGunfire{8, 9};
inline constexpr int kEngineLoop = 10;
inline constexpr int kShopFan = 29;

}  // namespace pellvane::channels
