#pragma once

#include <cstddef>

#include "core/enum_names.hpp"

namespace pellvane {

/// A stretch of the journey, from the first city (A) to Winnipeg (J). Zones compare in the order they are reached.
enum class Zone { A, B, C, D, E, F, G, H, I, J };
constexpr auto names_of(Zone) {
    return enum_names("A", "B", "C", "D", "E", "F", "G", "H", "I", "J");
}

inline constexpr std::size_t kZoneCount = 10;

/// The zone's row in a table, 0 for A.
constexpr std::size_t index_of(Zone zone) {
    return static_cast<std::size_t>(zone);
}

enum class Difficulty { easy, normal, hard };
constexpr auto names_of(Difficulty) {
    return enum_names("easy", "normal", "hard");
}

/// The look and the music of a road and its town.
enum class Scenery { desert, country, rain, snow, mountain };
constexpr auto names_of(Scenery) {
    return enum_names("desert", "country", "rain", "snow", "mountain");
}

/// The key of a scenery's town music.
constexpr std::string_view town_variant(Scenery scenery) {
    return enum_names("town-desert", "town-country", "town-rain", "town-snow",
                      "town-mountain")[static_cast<std::size_t>(scenery)];
}

/// What falls from the sky; `desert` is blowing dust.
enum class Weather { none, rain, snow, desert };
constexpr auto names_of(Weather) {
    return enum_names("none", "rain", "snow", "desert");
}

/// The name of a currency is its item id.
enum class Currency { cash, scrap };
constexpr auto names_of(Currency) {
    return enum_names("cash", "scrap");
}

/// The encounters that guard the way into a zone; `scrap` is the scrap gang.
enum class Boss { vultureboss, scrap, antboss, devilboss };
constexpr auto names_of(Boss) {
    return enum_names("vultureboss", "scrap", "antboss", "devilboss");
}

/// The one-off tips of the road, in the order of their texts. The first three are named after their parts, so
/// `parse_enum<UpgradeTip>(part_id)` tells whether a part has a tip.
enum class UpgradeTip { rocketlauncher, supercharger, flamethrower, automatic, dodging };
constexpr auto names_of(UpgradeTip) {
    return enum_names("rocketlauncher", "supercharger", "flamethrower", "automatic", "dodging");
}

}  // namespace pellvane
