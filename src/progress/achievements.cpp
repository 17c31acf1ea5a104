/*
 * Keeps achievement counts in the player data and passes progress on to a game service when one is
 * connected. `set_progress` and `add_progress` both work out a count and a percentage and hand
 * them to `advance`, which stores them, reports them and saves a completion. After `init` has
 * signed in, the service's own figures are merged with the stored ones, which also sends whatever
 * it missed. Two flags guard this: `active_` for local counting, set by `init`, and `connected_`
 * for whatever needs the service.
 */
#include "progress/achievements.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"
#include "core/numbers.hpp"

namespace pellvane {

namespace {

constexpr int kComplete = 100;
/// Game Center does not say when its screen is up.
constexpr Ms kGameCenterOpens = 1000ms;

GameService service_of(Platform& platform) {
    if (!platform.game_services()) return GameService::none;
    return platform.device().system == OperatingSystem::android ? GameService::google_play : GameService::game_center;
}

std::optional<std::string> unless_empty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The test for an empty value matters because rows leave unused columns empty: an empty entity id
// would otherwise match `got_armored`, the first row without a creature.
std::optional<Achievement> find_by(std::string_view AchievementRow::*column, std::string_view value) {
    const auto table = achievement_table();
    const auto row = std::ranges::find(table, value, column);
    return value.empty() || row == table.end() ? std::nullopt : std::optional(row->achievement);
}

}  // namespace

Achievements::Achievements(Core& core, Rewards& rewards)
    : core_(core),
      rewards_(rewards),
      services_(core.engine.platform.game_services()),
      service_(service_of(core.engine.platform)),
      scope_(core.engine) {}

void Achievements::init() {
    if (active_) return core_.log.warning("Game Connect Module is already active! No need to initialize it twice.");
    active_ = true;
    // Comes before signing in and does not depend on it, so the records are brought in line with
    // the table even where there is no service.
    for (const AchievementRow& row : achievement_table()) record_of(row.achievement);
    if (!services_) return core_.log.warning("Remote game services are not supported on this platform");
    sign_in();
}

void Achievements::sign_in() {
    services_->sign_in(scope_, [this](bool signed_in) {
        if (!signed_in) return;
        // Set nowhere else, and reached only through a non-null `services_`, so a true
        // `connected_` also means that the pointer may be used. It is not cleared again when the
        // player signs out.
        connected_ = true;
        load_achievements();
    });
}

bool Achievements::require_active(std::string_view operation) const {
    if (active_) return true;
    core_.log.error(fmt::format(
        "Cannot call {} until the module is active locally. init( ) must be successfully called first.", operation));
    return false;
}

// What defines an achievement always comes from the table, so a damaged save can spoil no more than a count.
AchievementRecord& Achievements::record_of(Achievement achievement) {
    const AchievementRow& row = row_of(achievement);
    AchievementRecord& record = core_.player_data.achievements[id_of(achievement)];
    record.required = row.required;
    record.entity = unless_empty(row.entity);
    record.truck = unless_empty(row.truck);
    // Each row requires at least 1, which keeps these bounds in order and the division in
    // `add_progress` away from zero.
    record.count = std::clamp(record.count, 0, row.required);
    return record;
}

void Achievements::set_progress(Achievement achievement, int percent) {
    if (!require_active("set_progress")) return;
    percent = std::clamp(percent, 0, kComplete);
    // The percentage is passed on as given, since the count is rounded down: 35 percent of 50 is
    // stored as 17, which alone would give back only 34.
    advance(achievement, share_floor(row_of(achievement).required, percent, kComplete), percent);
    if (percent == kComplete) grant_decal(achievement, DecalShow::low);
}

void Achievements::add_progress(Achievement achievement, int steps) {
    if (!require_active("add_progress")) return;
    const AchievementRecord& record = record_of(achievement);
    const int count = std::clamp(record.count + steps, 0, record.required);
    // Rounded down, so 100 is reached only with the full count: 25 of 50 gives 50, and 2 of 3
    // would give 66.
    const int percent = share_floor(kComplete, count, record.required);
    advance(achievement, count, percent);
    if (percent != kComplete) return;
    // Every later kill tries again, which the decal unlock ignores.
    if (const std::string_view decal = row_of(achievement).decal; !decal.empty())
        core_.log.info(fmt::format("Attemping to unlock decal: {}", decal));
    grant_decal(achievement, DecalShow::low);
}

void Achievements::advance(Achievement achievement, int count, int percent) {
    AchievementRecord& record = record_of(achievement);
    record.count = count;
    record.percent = percent;
    // After completion the count and percentage are still stored, but nothing more is reported or
    // saved from here. `complete` has to be set before `report`, which reads it.
    if (!record.complete) {
        record.complete = percent == kComplete;
        report(achievement);
        if (record.complete) core_.profile.player_data_flush();
    }
}

// Google Play shows steps as they come; Game Center hears of completions only.
void Achievements::report(Achievement achievement) {
    const AchievementRecord& record = record_of(achievement);
    const std::string id = id_of(achievement);
    // Progress that is only logged here is not lost to the service: `merge` reports it after a
    // later sign-in.
    if (!connected_) {
        core_.log.info(record.complete ? fmt::format("ACHIEVEMENT COMPLETE! {} well done!", id)
                                       : fmt::format("Achievement progress ( {} ): {}", id, record.percent));
    } else if (record.complete || record.isIncremental) {
        if (service_ == GameService::google_play && record.percent > 0) services_->reveal_achievement(id);
        if (record.isIncremental) core_.log.info(fmt::format("About to report some steps! {}", record.count));
        services_->report_achievement({.id = id, .percent = static_cast<double>(record.percent)});
    }
}

void Achievements::grant_decal(Achievement achievement, DecalShow show) {
    const std::string_view decal = row_of(achievement).decal;
    if (!decal.empty()) rewards_.do_decal_unlock(decal, show);
}

void Achievements::load_achievements() {
    if (!connected_) {
        return core_.log.error(
            "Cannot call load_achievements until the module has an active remote connection. "
            "init( ) must be successfully called first.");
    }
    services_->load_achievements(
        scope_, [this](const std::vector<ServiceAchievement>& reported) { merge(reported); },
        [this](const std::string& message) { core_.log.error(message); });
}

// What the service leaves out it has never heard of, so progress made while signed out reaches it too.
void Achievements::merge(const std::vector<ServiceAchievement>& reported) {
    std::map<std::string, double> percents;
    // Kept within 0 to 100, as the other `merge` uses the figure as the lower bound of a clamp
    // whose upper bound is 100.
    for (const auto& [id, percent] : reported) percents[id] = std::clamp<double>(percent, 0, kComplete);
    for (const AchievementRow& row : achievement_table()) {
        // Taking each known id out of the map leaves behind only those that the table does not
        // have, which are logged below.
        const auto known = percents.extract(id_of(row.achievement));
        merge(row.achievement, known ? static_cast<int>(known.mapped()) : 0);
    }
    for (const auto& stranger : percents) {
        core_.log.error("No achievement present on device matching id " + stranger.first);
    }
    core_.profile.player_data_flush();
}

void Achievements::merge(Achievement achievement, int service_percent) {
    AchievementRecord& record = record_of(achievement);
    // Has to come before `report`, which goes by this flag.
    record.isIncremental = service_ == GameService::google_play && record.required > 1;
    // With 10 of 50 on the device and 40 percent from the service, the count rises to 20 and the
    // percentage to 40, and nothing is sent. With 30 of 50 against the same 40 percent, the device
    // keeps its 60 and reports it.
    record.count = std::max(record.count, share_floor(record.required, service_percent, kComplete));
    record.percent = std::clamp(record.percent, service_percent, kComplete);
    record.complete = record.percent == kComplete;
    if (record.percent > service_percent) report(achievement);
    // Runs again at each merge, also for achievements completed long ago, hence `silent`.
    if (record.complete) grant_decal(achievement, DecalShow::silent);
}

std::optional<Achievement> Achievements::get_entity_achievement(std::string_view entity_id) const {
    return find_by(&AchievementRow::entity, entity_id);
}

std::optional<Achievement> Achievements::get_truck_achievement(std::string_view truck_id) const {
    return find_by(&AchievementRow::truck, truck_id);
}

void Achievements::report_score(int score) {
    if (!connected_) return core_.log.warning("Unable to report a score since there is no remote game service active");
    const char* name = service_ == GameService::google_play ? "Google Play" : "Game Center";
    core_.log.info(fmt::format("Sending a score of {} to {}", score, name));
    services_->submit_score(leaderboard_id(service_), score);
}

void Achievements::show_center(Owner& owner, Callback done) {
    core_.log.info("Attempting to show the achievement center");
    show_screen(&GameServices::show_achievements, owner, std::move(done));
}

void Achievements::show_leaderboards(Owner& owner, Callback done) {
    core_.log.info("Attempting to show the leaderboard center");
    show_screen(&GameServices::show_leaderboards, owner, std::move(done));
}

// Shared by both screens, which differ only in the member function passed in. Without a
// connection, or when a new login is needed, `done` runs before this returns; otherwise it comes
// later through `owner`, so callers have to cope with both.
void Achievements::show_screen(void (GameServices::*show)(), Owner& owner, Callback done) {
    if (!done) done = [] {};
    if (!connected_) return done();
    const bool google_play = service_ == GameService::google_play;
    // `connected_` stays true after a sign-out, so the service itself is asked. The login only
    // begins here and no screen follows it: the player has to ask again.
    if (google_play && !services_->signed_in()) {
        core_.log.info("Attempting a login");
        sign_in();
        return done();
    }
    if (google_play) core_.log.info("Showing Play Store!");
    (services_->*show)();
    // Google Play's screen suspends the game, so the next step comes when it has closed.
    owner.after(google_play ? 0ms : kGameCenterOpens, std::move(done));
}

}  // namespace pellvane
