#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pellvane {

enum class Achievement {
    kill_catfish,
    kill_antspawn,
    kill_boombear,
    kill_condork,
    kill_cretin,
    kill_frogle,
    kill_hellshockers,
    kill_helltain,
    kill_menacers,
    kill_modcats,
    kill_radripper,
    kill_redeyebatters,
    kill_scavengers,
    kill_speeters,
    kill_spidermamas,
    kill_weridarmjones,
    got_armored,
    got_civil,
    got_quinnet,
    got_gourmet,
    got_midas,
    got_rainbow,
    got_rocket,
    got_typical,
    got_western,
    the_traveller,
    killed_devil_chicken,
    killed_devil_son,
    killed_ant_boss,
    killed_scavenger_gang,
};

struct AchievementRow {
    Achievement achievement;
    std::string_view readable_id;  ///< On Game Center, and without a service.
    std::string_view play_id;      ///< On Google Play.
    int required = 1;
    std::string_view entity;  ///< The creature whose kills count.
    std::string_view truck;   ///< The truck whose purchase completes it.
    std::string_view decal;   ///< The unlock that it grants.
};

/// In the order of `Achievement`.
std::span<const AchievementRow> achievement_table();
const AchievementRow& row_of(Achievement achievement);

enum class GameService { none, game_center, google_play };

/// What the service calls the achievement, which is also its key in the player data.
std::string achievement_map(Achievement achievement, GameService service);
std::string leaderboard_id(GameService service);

}  // namespace pellvane
