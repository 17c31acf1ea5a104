#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sound.hpp"

namespace pellvane {

/// Frames a second of everything mixed: of the speakers and of a recording.
inline constexpr int kMixRate = 44100;

/// Reads one channel's sound and adds it to a mix at the channel's volume. It decides nothing: the channel says what
/// plays and when that is over.
class Voice {
public:
    /// `loops` further passes after the first, negative for no end; the sound is first heard `delay` frames into the
    /// next mix.
    void play(const Sound& sound, int loops, long delay = 0);
    /// Silent at once.
    void stop();
    /// Fades out over the next mix, so that a sound cut short for another makes no click.
    void give_way();
    void set_paused(bool paused) { paused_ = paused; }
    /// From 0 to 1. A change is heard as a ramp over the next mix, so that it makes no click either, unless nothing of
    /// the sound has been heard yet.
    void set_volume(double volume);
    bool sounding() const { return effect_ || stream_; }

    /// Adds the next frames of the sound to `mix` (stereo, left and right in turn, at `kMixRate`).
    void mix_into(std::span<float> mix);

private:
    struct Frame {
        float left, right;
    };

    std::span<const float> block() const;
    Frame sample() const;
    /// Moves on by one frame of the mix; false at the end of the last pass.
    bool advance();
    bool next_pass();
    bool next_stream_block();

    std::shared_ptr<const SoundSamples> effect_;
    std::optional<Decoder> stream_;
    std::vector<float> stream_block_;
    /// Frames of the sound's own rate into the block.
    double position_ = 0;
    double step_ = 1;
    long delay_ = 0;
    int loops_left_ = 0;
    float gain_ = 0;
    float target_ = 1;
    bool paused_ = false;
    bool giving_way_ = false;
    bool heard_ = false;
};

}  // namespace pellvane
