#include "progress/achievement_table.hpp"

namespace pellvane {

namespace {

using enum Achievement;
using Id = std::string_view;

constexpr int kKillsRequired = 50;

constexpr AchievementRow kills(Achievement achievement, Id id, Id entity, Id decal) {
    return {
        .achievement = achievement, .readable_id = id, .required = kKillsRequired, .entity = entity, .decal = decal};
}

constexpr AchievementRow purchase(Achievement achievement, Id id, Id truck) {
    return {.achievement = achievement, .readable_id = id, .truck = truck};
}

constexpr AchievementRow feat(Achievement achievement, Id id, Id decal = {}) {
    return {.achievement = achievement, .readable_id = id, .decal = decal};
}

constexpr AchievementRow kRows[] = {
    kills(kill_catfish, "kill_50_catfish", "entity_catfish", "mutants-catfish"),
    kills(kill_antspawn, "kill_50_antspawn", "entity_antspawn", "mutants-ant"),
    kills(kill_boombear, "kill_50_boombear", "entity_bear", "mutants-bear"),
    kills(kill_condork, "kill_50_condork", "entity_vulturebomb", "mutants-vulture"),
    kills(kill_cretin, "kill_50_cretin", "entity_rebel", "mutants-rebel"),
    kills(kill_frogle, "kill_50_frogle", "entity_frogles", "mutants-frogle"),
    kills(kill_hellshockers, "kill_50_hellshockers", "entity_doommonster", "mutants-doommonster"),
    kills(kill_helltain, "kill_50_helltain", "entity_helltain", "mutants-helltain"),
    kills(kill_menacers, "kill_50_menacers", "entity_puncher", "mutants-puncher"),
    kills(kill_modcats, "kill_50_modcats", "entity_modcat", "mutants-modcat"),
    kills(kill_radripper, "kill_50_radrippers", "entity_zombie", "mutants-zombie"),
    kills(kill_redeyebatters, "kill_50_redeyebatters", "entity_refusers", "mutants-refuser"),
    kills(kill_scavengers, "kill_50_scavengers", "entity_scavengers", "mutants-scavenger"),
    kills(kill_speeters, "kill_50_speeters", "entity_speeter", "mutants-speeter"),
    kills(kill_spidermamas, "kill_50_spidermamas", "entity_spidermama", "mutants-spider"),
    kills(kill_weridarmjones, "kill_50_weirdarmjones", "entity_mutatedhuman", "mutants-human"),
    purchase(got_armored, "got_armored", "truck-armored"),
    purchase(got_civil, "got_civil", "truck-civil"),
    purchase(got_quinnet, "got_quinnet", "truck-chrome"),
    purchase(got_gourmet, "got_gourmet", "truck-gourmet"),
    purchase(got_midas, "got_midas", "truck-midas"),
    purchase(got_rainbow, "got_rainbow", "truck-rainbow"),
    purchase(got_rocket, "got_rocket", "truck-rocket"),
    purchase(got_typical, "got_typical", "truck-typical"),
    purchase(got_western, "got_western", "truck-western"),
    feat(the_traveller, "the_traveler"),
    feat(killed_devil_chicken, "killed_devil_chicken", "mutants-devilchicken"),
    feat(killed_devil_son, "killed_devil_son", "mutants-devilson"),
    feat(killed_ant_boss, "killed_ant_boss", "mutants-ant"),
    feat(killed_scavenger_gang, "killed_scavenger_gang", "mutants-scavenger"),
};

/// Game Center takes our own ids. Google Play issues its own: a release for that store maps them here.
std::string id_on(GameService service, Id readable_id) {
    return (service == GameService::google_play ? "play." : "") + std::string(readable_id);
}

}  // namespace

std::span<const AchievementRow> achievement_table() {
    return kRows;
}

const AchievementRow& row_of(Achievement achievement) {
    return kRows[static_cast<std::size_t>(achievement)];
}

std::string achievement_map(Achievement achievement, GameService service) {
    return id_on(service, row_of(achievement).readable_id);
}

std::string leaderboard_id(GameService service) {
    return id_on(service, "pvln_highscore");
}

}  // namespace pellvane
