#pragma once

#include "engine/platform/platform.hpp"

namespace pellvane {

using Journal = std::vector<std::string>;

/// Game services that need no store: they remember what they are told for the length of the run, and write it down.
class LocalGameServices final : public GameServices {
public:
    // The journal is held by reference and must outlive the service.
    explicit LocalGameServices(Journal& journal) : journal_(journal) {}

    void sign_in(Owner& owner, std::function<void(bool)> answer) override;
    void sign_out() override;
    bool signed_in() const override { return signed_in_; }
    void load_achievements(Owner& owner, std::function<void(std::vector<ServiceAchievement>)> answer,
                           std::function<void(std::string)> failed) override;
    // Leaves only a journal line: the achievement is not added to the progress, so
    // `load_achievements` does not list it until progress is reported.
    void reveal_achievement(const std::string& id) override { journal_.push_back("reveal " + id); }
    void report_achievement(const ServiceAchievement& achievement) override;
    void submit_score(const std::string& leaderboard, long score) override;
    void load_score(Owner& owner, const std::string& leaderboard,
                    std::function<void(std::optional<long>)> answer) override;
    void show_achievements() override { journal_.push_back("show achievements"); }
    void show_leaderboards() override { journal_.push_back("show leaderboards"); }

private:
    Journal& journal_;
    // Only `load_achievements` depends on this; progress and scores are taken and scores are read
    // without a sign-in.
    bool signed_in_ = false;
    // The highest percentage reported for each achievement, by its identifier.
    std::map<std::string, double> progress_;
    // The highest score for each leaderboard; one that has no score yet has no entry.
    std::map<std::string, long> best_scores_;
};

/// Analytics that never leave the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(Journal& journal) : journal_(journal) {}

    std::string provider() const override { return "local"; }
    // The key is ignored and stays out of the journal.
    void start(const std::string&) override { journal_.push_back("analytics started"); }
    void log_event(const std::string& name, const std::map<std::string, std::string>& parameters) override;

private:
    Journal& journal_;
};

}  // namespace pellvane
