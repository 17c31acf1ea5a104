#include "engine/audio/dynamics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/voice.hpp"

namespace pellvane {
namespace {

constexpr double kDecibelsPerDecade = 20;
/// Below this a level counts as silence, which has no decibels.
constexpr double kSilence = 1e-9;
/// A reduction that nobody hears, which the report does not count.
constexpr double kUnheardReductionDb = 0.1;
constexpr double kDeepReductionDb = 3;
/// Long enough to smooth the lowest tones of the game into their power.
constexpr Ms kPowerWindow{25};

long frames_in(Ms time) {
    return std::lround(to_seconds(time) * kMixRate);
}

/// The share of the way to a new level that a follower covers in one frame, to come within 1/e of it in `time`.
float per_frame(Ms time) {
    const long frames = frames_in(time);
    return frames <= 0 ? 1.0F : static_cast<float>(1 - std::exp(-1.0 / static_cast<double>(frames)));
}

Ms time_of_frames(long frames) {
    return Ms{1000.0 * static_cast<double>(frames) / kMixRate};
}

}  // namespace

double gain_of_db(double db) {
    return std::pow(10.0, db / kDecibelsPerDecade);
}

double db_of_gain(double gain) {
    return kDecibelsPerDecade * std::log10(std::max(gain, kSilence));
}

Envelope::Envelope(Ms attack, Ms release) : rise_(per_frame(attack)), fall_(per_frame(release)) {}

float Envelope::follow(float level) {
    value_ += (level - value_) * (level > value_ ? rise_ : fall_);
    return value_;
}

Compressor::Compressor(const Settings& settings)
    : settings_(settings), power_(kPowerWindow, kPowerWindow), reduction_db_(settings.attack, settings.release) {}

float Compressor::gain(float level) {
    const double past = db_of_gain(std::sqrt(power_.follow(level * level))) - settings_.threshold_db;
    const auto wanted = static_cast<float>(std::max(past, 0.0) * (1 - 1 / settings_.ratio));
    return static_cast<float>(gain_of_db(-reduction_db_.follow(wanted)));
}

Ducker::Ducker(const Settings& settings) : settings_(settings), envelope_(settings.attack, settings.release) {}

float Ducker::depth(float level) {
    if (db_of_gain(level) > settings_.threshold_db) {
        hold_left_ = frames_in(settings_.hold);
    } else if (hold_left_ > 0) {
        --hold_left_;
    }
    return envelope_.follow(hold_left_ > 0 ? 1.0F : 0.0F);
}

Limiter::Limiter(double ceiling_db, Ms look_ahead, Ms release)
    : ceiling_(static_cast<float>(gain_of_db(ceiling_db))),
      release_(per_frame(release)),
      window_(static_cast<std::size_t>(std::max(frames_in(look_ahead), 1L))),
      delayed_(2 * window_, 0.0F),
      recent_(window_, 1.0F),
      recent_sum_(static_cast<double>(window_)) {}

void Limiter::process(std::span<float> frames) {
    for (std::size_t frame = 0; frame + 1 < frames.size(); frame += 2) {
        float& left = frames[frame];
        float& right = frames[frame + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float gain = next_gain(peak > ceiling_ ? ceiling_ / peak : 1.0F);
        // The frame that has waited the whole window goes out in place of the one that comes in.
        const std::size_t slot = 2 * at_;
        std::swap(left, delayed_[slot]);
        std::swap(right, delayed_[slot + 1]);
        at_ = (at_ + 1) % window_;
        left = std::clamp(left * gain, -ceiling_, ceiling_);
        right = std::clamp(right * gain, -ceiling_, ceiling_);
        count(gain);
    }
}

float Limiter::next_gain(float needed) {
    // The lowest gain that any frame of the window needs, eased back up after it has passed...
    while (!lowest_.empty() && lowest_.back().second >= needed) lowest_.pop_back();
    lowest_.emplace_back(frame_, needed);
    // The window reaches back to the frame that goes out now.
    while (lowest_.front().first < frame_ - static_cast<long>(window_)) lowest_.pop_front();
    const float held = lowest_.front().second;
    released_ = held < released_ ? held : released_ + (held - released_) * release_;
    ++frame_;
    // ...and averaged over the window, so that it glides down and is at the lowest by the time that frame goes out.
    recent_sum_ += released_ - recent_[at_];
    recent_[at_] = released_;
    return static_cast<float>(recent_sum_ / static_cast<double>(window_));
}

void Limiter::count(float gain) {
    const double reduction = -db_of_gain(gain);
    ++counts_.heard;
    if (reduction > kUnheardReductionDb) ++counts_.limited;
    if (reduction > kDeepReductionDb) ++counts_.over_3db;
    deepest_db_ = std::max(deepest_db_, reduction);
    now_db_ = reduction;
}

LimiterReport Limiter::report() const {
    return {.heard = time_of_frames(counts_.heard),
            .limited = time_of_frames(counts_.limited),
            .over_3db = time_of_frames(counts_.over_3db),
            .deepest_db = deepest_db_,
            .now_db = now_db_};
}

}  // namespace pellvane
