/*
 * Imitates a store's game services and an analytics service in memory. Calls write journal lines,
 * progress and scores are kept as the best value so far, and loading reads those values back.
 * Answers go through `answer_later`, so they reach the caller from a timer of its owner and not
 * from within the call.
 */
#include "engine/platform/local_services.hpp"

#include <fmt/format.h>

namespace pellvane {

namespace {

// Does nothing for an empty function. `Value` is deduced from both arguments and must come out the
// same, which is why a caller passes a std::string and not a bare literal.
template <class Value>
void answer_later(Owner& owner, std::function<void(Value)> answer, Value value) {
    if (answer) owner.after(0ms, [answer = std::move(answer), value = std::move(value)] { answer(value); });
}

}  // namespace

void LocalGameServices::sign_in(Owner& owner, std::function<void(bool)> answer) {
    journal_.push_back("sign in");
    // Set before the answer is scheduled, so `signed_in` is already true when the answer runs.
    signed_in_ = true;
    answer_later(owner, std::move(answer), true);
}

void LocalGameServices::sign_out() {
    journal_.push_back("sign out");
    signed_in_ = false;
}

void LocalGameServices::load_achievements(Owner& owner, std::function<void(std::vector<ServiceAchievement>)> answer,
                                          std::function<void(std::string)> failed) {
    // Only `failed` is called in this case, never `answer`.
    if (!signed_in_) return answer_later(owner, std::move(failed), std::string("The player is not signed in"));
    std::vector<ServiceAchievement> achievements;
    for (const auto& [id, percent] : progress_) achievements.push_back({id, percent});
    answer_later(owner, std::move(answer), std::move(achievements));
}

void LocalGameServices::report_achievement(const ServiceAchievement& achievement) {
    journal_.push_back(fmt::format("achievement {} {:g}", achievement.id, achievement.percent));
    // A new entry starts at 0, and a lower report changes nothing: 40, then 25, then 100 leaves
    // 40, 40 and 100. The journal still notes each report as it was given.
    double& percent = progress_[achievement.id];
    percent = std::max(percent, achievement.percent);
}

void LocalGameServices::submit_score(const std::string& leaderboard, long score) {
    journal_.push_back(fmt::format("score {} {}", leaderboard, score));
    // The first score is stored as it is, so a first score of -5 stays -5 and is not raised to 0.
    // After 300, a score of 200 leaves 300.
    long& best = best_scores_.try_emplace(leaderboard, score).first->second;
    best = std::max(best, score);
}

void LocalGameServices::load_score(Owner& owner, const std::string& leaderboard,
                                   std::function<void(std::optional<long>)> answer) {
    const auto best = best_scores_.find(leaderboard);
    // A leaderboard without a score gives an empty optional, which differs from a score of 0.
    answer_later(owner, std::move(answer), best == best_scores_.end() ? std::nullopt : std::optional(best->second));
}

void LocalAnalytics::log_event(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = "event " + name;
    // The map gives the parameters in the order of their keys, so the same event makes the same
    // line: "event won level=3 stars=2".
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    journal_.push_back(std::move(line));
}

}  // namespace pellvane
