#pragma once

#include <deque>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/time.hpp"

namespace pellvane {

double gain_of_db(double db);
double db_of_gain(double gain);

/// Follows a level: it rises towards a higher one within `attack` and falls towards a lower one within `release`.
class Envelope {
public:
    Envelope(Ms attack, Ms release);
    float follow(float level);

private:
    float rise_;
    float fall_;
    float value_ = 0;
};

/// Turns a group down by a share of how far its power, averaged over some milliseconds, goes past a threshold: a pile
/// of sounds is turned down, where one sound's peaks pass through. The reduction comes within `attack` and goes within
/// `release`.
class Compressor {
public:
    struct Settings {
        double threshold_db;
        /// 2 halves what lies past the threshold, in decibels.
        double ratio;
        Ms attack;
        Ms release;
    };
    explicit Compressor(const Settings& settings);

    /// The gain for a frame whose louder side is at `level` (full scale 1).
    float gain(float level);

private:
    Settings settings_;
    Envelope power_;
    Envelope reduction_db_;
};

/// Says how far to turn the rest of the mix down while a key group sounds: 0 while it is silent, 1 while it sounds,
/// and on for `hold` after it has fallen silent.
class Ducker {
public:
    struct Settings {
        double threshold_db;
        Ms attack;
        Ms hold;
        Ms release;
    };
    explicit Ducker(const Settings& settings);

    /// How deep the dip is now, from 0 to 1, given the key group's louder side at `level`.
    float depth(float level);

private:
    Settings settings_;
    Envelope envelope_;
    long hold_left_ = 0;
};

/// What the master limiter has done since the game began.
struct LimiterReport {
    Ms heard{0};
    /// How long it turned the mix down by more than a tenth of a decibel, and by more than 3 dB.
    Ms limited{0};
    Ms over_3db{0};
    /// The deepest reduction, and the latest one, in decibels.
    double deepest_db = 0;
    double now_db = 0;
};

/// Holds every sample of a stereo mix at or under a ceiling. It looks ahead: each frame comes out `look_ahead` late, by
/// when the gain has already come down smoothly to what the frame needs, and it comes back up within `release`.
class Limiter {
public:
    Limiter(double ceiling_db, Ms look_ahead, Ms release);

    /// Limits the frames in place, left and right in turn.
    void process(std::span<float> frames);
    LimiterReport report() const;

private:
    float next_gain(float needed);
    void count(float gain);

    float ceiling_;
    float release_;
    std::size_t window_;
    /// The frames not yet given out, and the gains of the window, oldest first.
    std::vector<float> delayed_;
    std::vector<float> recent_;
    std::size_t at_ = 0;
    double recent_sum_;
    /// The lowest gain needed within the window: the frame it was needed for, and the gain.
    std::deque<std::pair<long, float>> lowest_;
    long frame_ = 0;
    float released_ = 1;
    struct Frames {
        long heard = 0;
        long limited = 0;
        long over_3db = 0;
    } counts_;
    double deepest_db_ = 0;
    double now_db_ = 0;
};

}  // namespace pellvane
