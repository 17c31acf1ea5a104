/*
 * Holds the fixed facts about the achievements, one row apiece, and the names by which the game
 * services know them. Three small builders make the rows at compile time, so a row states just the
 * columns that its kind needs and the others keep their defaults. `row_of` uses the enumerator as
 * an index, so `kRows` and `Achievement` have to list the same achievements in the same order.
 */
#include "progress/achievement_table.hpp"

namespace pellvane {

namespace {

using enum Achievement;
using Id = std::string_view;

// Shared by the kill rows. Their readable ids contain the number as plain text and do not follow a
// change here.
constexpr int kKillsRequired = 50;

constexpr AchievementRow kills(Achievement achievement, Id play_id, Id id, Id entity, Id decal) {
    return {.achievement = achievement,
            .readable_id = id,
            .play_id = play_id,
            .required = kKillsRequired,
            .entity = entity,
            .decal = decal};
}

// `required` keeps its default of 1, so a single step completes a purchase. The decal stays empty,
// and so completion unlocks none.
constexpr AchievementRow purchase(Achievement achievement, Id play_id, Id id, Id truck) {
    return {.achievement = achievement, .readable_id = id, .play_id = play_id, .truck = truck};
}

// Entity and truck stay empty, so no lookup by creature or truck leads to such a row: callers have
// to name the enumerator. Its decal may belong to a kill row as well, as "mutants-ant" does to
// both `kill_antspawn` and `killed_ant_boss`.
constexpr AchievementRow feat(Achievement achievement, Id play_id, Id id, Id decal = {}) {
    return {.achievement = achievement, .readable_id = id, .play_id = play_id, .decal = decal};
}

// The ids are keys on the services and in the saves: never change one, or give an old one to a new row.
constexpr AchievementRow kRows[] = {
    kills(kill_catfish, "PVLN-K01", "kill_50_catfish", "entity_catfish", "mutants-catfish"),
    kills(kill_antspawn, "PVLN-K02", "kill_50_antspawn", "entity_antspawn", "mutants-ant"),
    kills(kill_boombear, "PVLN-K03", "kill_50_boombear", "entity_bear", "mutants-bear"),
    kills(kill_condork, "PVLN-K04", "kill_50_condork", "entity_vulturebomb", "mutants-vulture"),
    kills(kill_cretin, "PVLN-K05", "kill_50_cretin", "entity_rebel", "mutants-rebel"),
    kills(kill_frogle, "PVLN-K06", "kill_50_frogle", "entity_frogles", "mutants-frogle"),
    kills(kill_hellshockers, "PVLN-K07", "kill_50_hellshockers", "entity_doommonster", "mutants-doommonster"),
    kills(kill_helltain, "PVLN-K08", "kill_50_helltain", "entity_helltain", "mutants-helltain"),
    kills(kill_menacers, "PVLN-K09", "kill_50_menacers", "entity_puncher", "mutants-puncher"),
    kills(kill_modcats, "PVLN-K10", "kill_50_modcats", "entity_modcat", "mutants-modcat"),
    kills(kill_radripper, "PVLN-K11", "kill_50_radrippers", "entity_zombie", "mutants-zombie"),
    kills(kill_redeyebatters, "PVLN-K12", "kill_50_redeyebatters", "entity_refusers", "mutants-refuser"),
    kills(kill_scavengers, "PVLN-K13", "kill_50_scavengers", "entity_scavengers", "mutants-scavenger"),
    kills(kill_speeters, "PVLN-K14", "kill_50_speeters", "entity_speeter", "mutants-speeter"),
    kills(kill_spidermamas, "PVLN-K15", "kill_50_spidermamas", "entity_spidermama", "mutants-spider"),
    kills(kill_weridarmjones, "PVLN-K16", "kill_50_weirdarmjones", "entity_mutatedhuman", "mutants-human"),
    purchase(got_armored, "PVLN-T01", "got_armored", "truck-armored"),
    purchase(got_civil, "PVLN-T02", "got_civil", "truck-civil"),
    purchase(got_quinnet, "PVLN-T03", "got_quinnet", "truck-chrome"),
    purchase(got_gourmet, "PVLN-T04", "got_gourmet", "truck-gourmet"),
    purchase(got_midas, "PVLN-T05", "got_midas", "truck-midas"),
    purchase(got_rainbow, "PVLN-T06", "got_rainbow", "truck-rainbow"),
    purchase(got_rocket, "PVLN-T07", "got_rocket", "truck-rocket"),
    purchase(got_typical, "PVLN-T08", "got_typical", "truck-typical"),
    purchase(got_western, "PVLN-T09", "got_western", "truck-western"),
    feat(the_traveller, "PVLN-F01", "the_traveler"),
    feat(killed_devil_chicken, "PVLN-F02", "killed_devil_chicken", "mutants-devilchicken"),
    feat(killed_devil_son, "PVLN-F03", "killed_devil_son", "mutants-devilson"),
    feat(killed_ant_boss, "PVLN-F04", "killed_ant_boss", "mutants-ant"),
    feat(killed_scavenger_gang, "PVLN-F05", "killed_scavenger_gang", "mutants-scavenger"),
};

}  // namespace

std::span<const AchievementRow> achievement_table() {
    // The array lives as long as the program, so this span and the references from `row_of` stay
    // valid.
    return kRows;
}

const AchievementRow& row_of(Achievement achievement) {
    // `kill_antspawn` has the value 1 and so gets the second row. A new enumerator needs its row
    // at the same position, or those after it are matched with the wrong rows.
    return kRows[static_cast<std::size_t>(achievement)];
}

std::string achievement_map(Achievement achievement, GameService service) {
    const AchievementRow& row = row_of(achievement);
    // `kill_cretin` is "PVLN-K05" on Google Play, but "kill_50_cretin" on Game Center and where
    // there is no service.
    return std::string(service == GameService::google_play ? row.play_id : row.readable_id);
}

std::string leaderboard_id(GameService service) {
    return service == GameService::google_play ? "PVLN-L01" : "pvln_highscore";
}

}  // namespace pellvane
