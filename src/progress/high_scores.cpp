/*
 * Compares scores with the one record in the player's data, whose valid flag tells whether passing
 * it may still be announced. Passing clears the flag, and a better final score or a new game sets
 * it again.
 */
#include "progress/high_scores.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"

namespace pellvane {

namespace {

constexpr Color kBannerGold{1, 0.85, 0};
constexpr Ms kBannerTime = 2000ms;

HighScore& record_in(PlayerData& player_data) {
    return player_data.highscore ? *player_data.highscore : player_data.highscore.emplace();
}

}  // namespace

void HighScores::check_for_high_score(int score) {
    HighScore& record = record_in(kit_.core.player_data);
    // With a record of 500, a score of 500 is silent, 510 is cheered and clears the flag, and 520
    // is silent again.
    if (!record.valid || score <= record.score) return;
    record.valid = false;
    kit_.message_notification.display_notification(
        {.text = kit_.strings.getString("#new-highscore"), .duration = kBannerTime, .color = kBannerGold});
    kit_.sound.play("crowdyeah");
}

void HighScores::submit_local_score(int score) {
    HighScore& record = record_in(kit_.core.player_data);
    if (score <= record.score) return;
    record = {.score = score, .valid = true};
    kit_.core.profile.player_data_flush();
}

void HighScores::validate_highscore() {
    std::optional<HighScore>& record = kit_.core.player_data.highscore;
    if (!record) return;
    record->valid = true;
    // A record of zero is dropped, and record_in makes a new one at the next check.
    if (record->score == 0) record.reset();
    kit_.core.profile.player_data_flush();
}

}  // namespace pellvane
