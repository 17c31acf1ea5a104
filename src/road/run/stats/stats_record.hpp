#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.hpp"

namespace pellvane {

class Strings;
struct StageServices;

/// What a game had achieved when it ended. It is a copy, so it outlives the erasing of that game.
struct StatsRecord {
    Statistics totals;
    std::string city;      ///< Already localised; may be empty.
    bool in_city = false;  ///< Otherwise on the way there.
    std::string truck = initial_truck;
    std::vector<std::string> truck_parts;
    bool victorious = false;
    std::string killer;  ///< A string id or a text; empty for none.
};

enum class GameEnding { on_the_road, in_town, victory };

/// The current game as it stands, with the killer of the live stage's truck, if any. Call it before the game is erased.
StatsRecord gather_stats(StageServices& services, GameEnding ending);

/// "Killed by a Catfish on the way to Reno"; nothing for a record without a killer.
std::optional<std::string> build_killed_by_string(const Strings& strings, const StatsRecord& record);
/// "Survived for 1:02:03 on Normal", or "Won in" that time.
std::string build_play_time_string(const Strings& strings, const StatsRecord& record, Difficulty difficulty);

}  // namespace pellvane
