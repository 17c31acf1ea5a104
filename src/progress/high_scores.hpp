#pragma once

namespace pellvane {

struct Kit;

/// The best final score on this device. The record changes only when a game ends, but passing it is cheered at once.
class HighScores {
public:
    explicit HighScores(Kit& kit) : kit_(kit) {}

    /// Call whenever the running score grows. Announces the first time in a game that it passes the record.
    void check_for_high_score(int score);
    /// Call with a game's final score.
    void submit_local_score(int score);
    /// Call when a new game begins, so that the record can be announced again.
    void validate_highscore();

private:
    Kit& kit_;
};

}  // namespace pellvane
