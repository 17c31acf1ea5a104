#pragma once

#include <optional>

#include "engine/audio/audio.hpp"
#include "engine/audio/voice.hpp"

namespace pellvane {

/// One of the numbered channels: what it plays, for how much longer, and how loud.
class Channel {
public:
    /// Makes it heard from now on; until then it only keeps time.
    void attach() { voice_.emplace(); }

    /// `serial` tells which of two sounds started first.
    void play(SoundRef sound, const PlayOptions& options, long serial);
    void stop();
    /// Stops it for another sound, fading out over the next mix.
    void give_way();
    void set_paused(bool paused);
    /// Silences it for a suspension, apart from its own pause.
    void set_suspended(bool suspended);
    void set_volume(double volume);
    void fade(double to, Ms time, bool then_stop);
    /// Moves on by a step of game time. At the natural end of its sound it gives what is to be told of it, to be sent
    /// once the channel is let go of; null otherwise.
    std::unique_ptr<Signal<>> step();

    const SoundRef& sound() const { return sound_; }
    bool playing() const { return sound_ && !paused_; }
    bool loops_endlessly() const { return sound_ && !left_; }
    double volume() const { return volume_; }
    Bus bus() const { return bus_; }
    long serial() const { return serial_; }
    /// Adds what it plays to its bus.
    void mix_into(std::span<float> bus) {
        if (voice_) voice_->mix_into(bus);
    }
    Signal<>& completed() { return *completed_; }

    bool reserved = false;

private:
    struct Fade {
        double from;
        double to;
        Ms time;
        bool then_stop;
        Ms elapsed{0};
    };

    void apply_volume(double volume);
    void step_fade();

    std::optional<Voice> voice_;
    SoundRef sound_;
    std::optional<Ms> left_;  ///< Nothing while it loops without end.
    std::optional<Fade> fade_;
    double volume_ = 1;
    Bus bus_ = Bus::effects;
    long serial_ = 0;
    bool paused_ = false;
    std::unique_ptr<Signal<>> completed_ = std::make_unique<Signal<>>();
};

}  // namespace pellvane
