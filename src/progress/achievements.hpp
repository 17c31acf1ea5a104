#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/motion/scope.hpp"
#include "progress/achievement_table.hpp"
#include "progress/rewards.hpp"

namespace pellvane {

class GameServices;
struct AchievementRecord;
struct Core;
struct ServiceAchievement;

/// Counts achievements in the player data, grants their decals, and mirrors them and the score to the device's game
/// service. Everything works without a service, except that nothing is sent.
class Achievements {
public:
    Achievements(Core& core, Rewards& rewards);

    /// Once, after the player data is loaded. Signing in goes on in the background.
    void init();

    void set_progress(Achievement achievement, int percent);
    /// Counts are saved with the next write of the player data; a completion is saved at once.
    void add_progress(Achievement achievement, int steps = 1);
    /// Merges what the service knows with what the device knows; the further of the two wins.
    void load_achievements();

    std::optional<Achievement> get_entity_achievement(std::string_view entity_id) const;
    std::optional<Achievement> get_truck_achievement(std::string_view truck_id) const;
    const AchievementRecord& progress_of(Achievement achievement) { return record_of(achievement); }

    void report_score(int score);
    /// Opens the service's screen. `done` is called, through `owner`, when the caller may take input again.
    void show_center(Owner& owner, Callback done = {});
    void show_leaderboards(Owner& owner, Callback done = {});

    bool connected() const { return connected_; }

private:
    bool require_active(std::string_view operation) const;
    AchievementRecord& record_of(Achievement achievement);
    void sign_in();
    std::string id_of(Achievement achievement) const { return achievement_map(achievement, service_); }
    void advance(Achievement achievement, int count, int percent);
    void report(Achievement achievement);
    void grant_decal(Achievement achievement, DecalShow show);
    void merge(const std::vector<ServiceAchievement>& reported);
    void merge(Achievement achievement, int service_percent);
    void show_screen(void (GameServices::*show)(), Owner& owner, Callback done);

    Core& core_;
    Rewards& rewards_;
    GameServices* services_;
    GameService service_;
    bool active_ = false;
    bool connected_ = false;
    Scope scope_;
};

}  // namespace pellvane
