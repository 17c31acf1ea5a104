/*
 * Draws a flag as upright slices of one picture and makes it ripple by giving each slice a height
 * offset and a grey tint from a short cyclic table. A slice's number plus the frame picks its
 * entry, so a new frame shifts the whole pattern along, and the timer only has to choose frames.
 */
#include "kit/controls/waving_flag.hpp"

#include "engine/engine.hpp"

namespace pellvane {
namespace {

constexpr int kStrips = 23;
constexpr Size kStrip{4, 46};
constexpr double kWaveHeight = 4;
constexpr Ms kFrameTime = 75ms;

struct WaveStep {
    double offset;
    double shade;
};

constexpr std::array<WaveStep, 10> kWave{
    {{0, 0.8}, {-0.5, 0.9}, {-1, 1}, {-1, 1}, {-0.5, 1}, {0, 1}, {0.5, 1}, {1, 1}, {1, 1}, {0.5, 0.9}}};
constexpr int kFrames = kWave.size();

/// Strips count from 1 at the pole, which holds the first one back.
WaveStep wave_at(int strip, int frame) {
    // Strip 5 in frame 7 takes entry 12 % 10 = 2, and so does strip 6 in frame 6: as frames count
    // down, the wave runs away from the pole.
    if (strip > 1) return kWave.at(static_cast<std::size_t>((strip + frame) % kFrames));
    const WaveStep step = kWave.at(static_cast<std::size_t>(frame % kFrames));
    return {step.offset / 2, step.shade};
}

}  // namespace

WavingFlag::WavingFlag(Group& parent, const std::string& path) : Group(parent) {
    Frame cloth = engine().assets.picture(path);
    cloth.size = kStrip;
    for (int i = 0; i < kStrips; ++i) {
        const double left = i * kStrip.width;
        // The 23 strips of 4 add up to the picture's width of 92.
        cloth.source = {left, 0, left + kStrip.width, kStrip.height};
        strips_.push_back(add<Picture>(cloth));
        strips_.back()->place({.x = left, .anchorX = 0, .anchorY = 0});
    }
    add_picture("_gfx/flags/flagpole.png", {.x = -4, .y = -8, .anchorX = 0, .anchorY = 0, .fill = Color::grey(0.7)});
    set_to_frame(1);
}

void WavingFlag::begin_animation() {
    set_to_frame(1);
    timer_.cancel();
    // Runs 1, 10, 9 and so on down to 2 and back to 1, a cycle of 750 ms.
    timer_ = every(kFrameTime, [this] { set_to_frame(frame_ == 1 ? kFrames : frame_ - 1); });
}

void WavingFlag::set_to_frame(int frame) {
    frame_ = frame;
    int number = 0;
    for (const auto& strip : strips_) {
        const WaveStep step = wave_at(++number, frame);
        strip->y = step.offset * kWaveHeight;
        strip->fill = Color::grey(step.shade);
    }
}

}  // namespace pellvane
