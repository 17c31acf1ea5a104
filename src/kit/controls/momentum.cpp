/*
 * Moves one position by touch samples and fixed time steps, and brings it to rest between two
 * limits. grab(), drag() and release() follow a finger; release() hands over to step(), which the
 * owner calls repeatedly while the fling slows and spring_back() settles it.
 */
#include "kit/controls/momentum.hpp"

#include <algorithm>
#include <cmath>

namespace pellvane {
namespace {

constexpr double kSlowestFling = 0.02;    // Units a millisecond.
constexpr double kPullBeyondLimit = 0.5;  // The share of the finger's way that the content follows there.
constexpr double kBrakeBeyondLimit = 0.55;
constexpr double kSpringPerStep = 0.18;
constexpr double kCloseEnough = 0.5;
/// A finger that has rested this long has no speed left to fling with.
constexpr Ms kRest = 100ms;

}  // namespace

void Momentum::grab(Ms time) {
    stop();
    grabbed_at_ = sampled_at_ = time;
    unsampled_ = 0;
}

void Momentum::drag(double distance, Ms time) {
    position += overshoot() == 0 ? distance : distance * kPullBeyondLimit;
    if (!tuning_.isBounceEnabled) position -= overshoot();

    // Several moves may carry the same time.
    unsampled_ += distance;
    if (time <= sampled_at_) return;
    // The way saved up from moves with equal times counts here, and the return above keeps the
    // divisor from being zero.
    velocity_ = unsampled_ / (time - sampled_at_).count();
    unsampled_ = 0;
    sampled_at_ = time;
}

void Momentum::release(Ms time) {
    const bool flung = time - grabbed_at_ <= tuning_.scrollStopThreshold && time - sampled_at_ < kRest;
    velocity_ = flung && overshoot() == 0 ? std::clamp(velocity_, -tuning_.maxVelocity, tuning_.maxVelocity) : 0;
    // Set even without speed, so that step() gets to spring_back() for content let go beyond a
    // limit.
    coasting_ = true;
}

std::optional<Momentum::Limit> Momentum::step() {
    if (!coasting_) return std::nullopt;
    if (std::abs(velocity_) < kSlowestFling) {
        spring_back();
        return std::nullopt;
    }
    const bool was_within = overshoot() == 0;
    position += velocity_ * kStep.count();
    const double beyond = overshoot();
    velocity_ *= beyond == 0 ? tuning_.friction : kBrakeBeyondLimit;
    // Only the step that crosses a limit reports it, not those that follow outside.
    if (beyond == 0 || !was_within) return std::nullopt;
    if (!tuning_.isBounceEnabled) settle();
    return beyond < 0 ? Limit::low : Limit::high;
}

double Momentum::overshoot() const {
    return position - std::clamp(position, low, high);
}

void Momentum::spring_back() {
    // From 10 beyond, one step leaves 8.2.
    position -= overshoot() * kSpringPerStep;
    if (std::abs(overshoot()) < kCloseEnough) settle();
}

void Momentum::settle() {
    position = std::clamp(position, low, high);
    stop();
}

}  // namespace pellvane
