#pragma once

#include "progress/achievements.hpp"
#include "progress/analytics.hpp"
#include "progress/high_scores.hpp"
#include "progress/quests.hpp"
#include "progress/rewards.hpp"
#include "progress/sharing.hpp"
#include "progress/stopwatch.hpp"

namespace pellvane {

struct Core;
struct Kit;

/// What the player earns and is remembered for, and the services that hear of it.
struct Progress {
    explicit Progress(Kit& of_kit);

    Engine& engine;
    Core& core;
    Kit& kit;

    Analytics analyze;
    Rewards rewards;
    Achievements game_connect;
    HighScores high_score;
    Quests quests;
    Sharing sharing;
    /// The game clock. While it runs, it keeps the statistics' `game_time` up to date.
    Stopwatch game_timer;
};

}  // namespace pellvane
