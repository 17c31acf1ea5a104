/*
 * Plays one sound into a shared mix, resampled to the mix rate by linear interpolation. `play`
 * takes decoded samples where the sound has them and otherwise streams its file, and `block` hides
 * which of the two is in use. For each frame heard, `mix_into` reads `sample` and then calls
 * `advance`, which fetches further blocks or passes and ends the voice when there are none.
 */
#include "engine/audio/voice.hpp"

#include <cmath>

namespace pellvane {
namespace {

constexpr long kStreamBlockFrames = 4096;

}  // namespace

void Voice::play(const Sound& sound, int loops, long delay) {
    stop();
    loops_left_ = loops;
    delay_ = delay;
    effect_ = sound.samples;
    if (!effect_) {
        stream_.emplace(sound.file);
        next_stream_block();
    }
    // `sample` indexes the block unchecked, so a sound with no frames must end here.
    if (block().empty()) return stop();
    // A sound at 22050 frames a second moves on by 0.5 for each mixed frame.
    step_ = static_cast<double>(effect_ ? effect_->rate : stream_->rate()) / kMixRate;
    // A new sound starts at its channel's volume, not from where the last one left off.
    gain_ = target_;
    heard_ = false;
}

void Voice::set_volume(double volume) {
    target_ = static_cast<float>(volume);
    if (!heard_) gain_ = target_;
}

void Voice::stop() {
    effect_.reset();
    stream_.reset();
    stream_block_.clear();
    position_ = 0;
    paused_ = false;
    giving_way_ = false;
}

void Voice::give_way() {
    if (sounding()) giving_way_ = true;
}

void Voice::mix_into(std::span<float> mix) {
    if (!sounding() || paused_) return;
    const std::size_t frames = mix.size() / 2;
    const float from = gain_;
    const float to = giving_way_ ? 0 : target_;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        if (delay_ > 0) {
            --delay_;
            continue;
        }
        heard_ = true;
        // Counting from `frame + 1` lands the last frame exactly on `to`, where the next mix
        // starts.
        const float gain = std::lerp(from, to, static_cast<float>(frame + 1) / static_cast<float>(frames));
        const Frame heard = sample();
        mix[2 * frame] += heard.left * gain;
        mix[2 * frame + 1] += heard.right * gain;
        if (!advance()) return stop();
    }
    gain_ = to;
    if (giving_way_) stop();
}

std::span<const float> Voice::block() const {
    return effect_ ? std::span<const float>(effect_->frames) : std::span<const float>(stream_block_);
}

Voice::Frame Voice::sample() const {
    const std::span<const float> frames = block();
    const auto index = static_cast<std::size_t>(position_);
    const auto fraction = static_cast<float>(position_ - std::floor(position_));
    const Frame at{frames[2 * index], frames[2 * index + 1]};
    // The block's last frame has no neighbour to blend with, so it is given as it is.
    if (fraction == 0 || 2 * index + 3 >= frames.size()) return at;
    return {std::lerp(at.left, frames[2 * index + 2], fraction), std::lerp(at.right, frames[2 * index + 3], fraction)};
}

bool Voice::advance() {
    position_ += step_;
    for (auto count = static_cast<double>(block().size() / 2); position_ >= count;
         count = static_cast<double>(block().size() / 2)) {
        // Keeps the overshoot, so the seam stays in time: 4096.5 in a block of 4096 becomes 0.5 in
        // the next.
        position_ -= count;
        if (!(effect_ ? next_pass() : next_stream_block())) return false;
    }
    return true;
}

bool Voice::next_pass() {
    // With 2 loops this allows two more passes, three in all; a negative count is never used up.
    if (loops_left_ == 0) return false;
    if (loops_left_ > 0) --loops_left_;
    return true;
}

bool Voice::next_stream_block() {
    stream_block_ = stream_->read(kStreamBlockFrames);
    if (stream_block_.empty() && next_pass()) {
        stream_->rewind();
        stream_block_ = stream_->read(kStreamBlockFrames);
    }
    return !stream_block_.empty();
}

}  // namespace pellvane
